/*
 * Sets the two objects to opposite states; either may be unset and is skipped.
 */
#include "meta/effects/SwitchableImage.h"

#include "engine/GameObject.h"

namespace Zuzuvidi {

void SwitchableImage::Show(bool isOn) {
    if (on != nullptr) {
        on->SetActive(isOn);
    }
    if (off != nullptr) {
        off->SetActive(!isOn);
    }
}

}  // namespace Zuzuvidi
