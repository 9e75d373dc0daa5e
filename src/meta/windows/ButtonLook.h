#pragma once
// A button that cannot act now (no rewarded ad ready, not enough Sugar) is drawn greyed, so the player sees
// that a tap will do nothing.

namespace Engine {
class Button;
}

namespace Zuzuvidi::UI {

void SetButtonActive(Engine::Button& button, bool canAct);

}  // namespace Zuzuvidi::UI
