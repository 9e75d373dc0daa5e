/*
 * Sets whether the button takes taps and tints the image on its own object, if any: white when
 * active, grey otherwise.
 */
#include "meta/windows/ButtonLook.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Zuzuvidi::UI {

void SetButtonActive(Engine::Button& button, bool canAct) {
    button.SetInteractable(canAct);
    if (auto* image = button.GetGameObject().GetComponent<Engine::Image>()) {
        image->SetColor(canAct ? Engine::Color::White() : Engine::Color{0.62f, 0.62f, 0.62f, 1.0f});
    }
}

}  // namespace Zuzuvidi::UI
