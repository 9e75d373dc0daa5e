/*
 * Writes the number exactly as given, so callers pass it one-based, and shows or hides the point's
 * whole object.
 */
#include "meta/adventure/AdventureMapPoint.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Zuzuvidi {

void AdventureMapPoint::SetNumber(int value) {
    if (number != nullptr) {
        number->SetText(std::to_string(value));
    }
}

void AdventureMapPoint::Show() {
    GetGameObject().SetActive(true);
}

void AdventureMapPoint::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace Zuzuvidi
