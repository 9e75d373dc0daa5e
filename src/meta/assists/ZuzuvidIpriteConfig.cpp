/*
 * Builds each character's portrait path once from its enum name, so Portrait is a plain lookup.
 */
#include "meta/assists/ZuzuvidIpriteConfig.h"

#include "common/EnumTraits.h"

namespace Zuzuvidi::UI {

ZuzuvidIpriteConfig::ZuzuvidIpriteConfig() {
    for (GlimbleEnum glimble : AllValues<GlimbleEnum>()) {
        _sprites.SetValue(glimble, "ui/portraits/" + std::string(EnumName(glimble)));
    }
}

}  // namespace Zuzuvidi::UI
