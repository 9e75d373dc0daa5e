/*
 * Hands out the version string the build defines and, at start, copies it into the object's Text;
 * without a Text it does nothing.
 */
#include "services/scenes/VersionLabel.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

#ifndef ZZ_VERSION
#error "ZZ_VERSION (the project's version) is set by the build"
#endif

namespace Zuzuvidi {

std::string_view VersionLabel::Version() {
    return ZZ_VERSION;
}

void VersionLabel::Start() {
    if (auto* text = GetGameObject().GetComponent<Engine::Text>()) {
        text->SetText(std::string(Version()));
    }
}

}  // namespace Zuzuvidi
