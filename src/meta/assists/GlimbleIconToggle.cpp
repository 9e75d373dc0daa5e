/*
 * Wires one icon toggle to the popup's SelectIcon and sets its portrait once, when the component
 * starts.
 */
#include "meta/assists/GlimbleIconToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "meta/assists/ZuzuvidIelectionPopup.h"
#include "meta/assists/ZuzuvidIpriteConfig.h"

namespace Zuzuvidi::UI {

void GlimbleIconToggle::Start() {
    if (_toggle != nullptr) {
        _changed = _toggle->OnValueChanged.Subscribe([this](bool on) {
            // Switching off reports a change too, but only the switch to on may save a pick.
            if (on && _zuzuvidIelectionPopup != nullptr) {
                _zuzuvidIelectionPopup->SelectIcon(_glimble);
            }
        });
    }
    if (_image != nullptr && _spriteConfig != nullptr) {
        _image->SetSprite(_spriteConfig->Portrait(_glimble));
    }
}

}  // namespace Zuzuvidi::UI
