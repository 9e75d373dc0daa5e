/*
 * Leads both the continue button and the back button to Exit, which leaves the level through
 * QuickExit.
 */
#include "meta/adventure/LoseAdventurePopup.h"

#include "engine/Container.h"
#include "engine/ui/Button.h"

namespace Zuzuvidi {

void LoseAdventurePopup::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _level = &container.Get<Level>();
}

void LoseAdventurePopup::Awake() {
    BaseWindow::Awake();
    if (continueButton != nullptr) {
        _click = continueButton->AddListener([this] { Exit(); });
    }
}

void LoseAdventurePopup::OnDestroy() {
    _click.Reset();
    BaseWindow::OnDestroy();
}

void LoseAdventurePopup::Exit() {
    // The flag is raised before QuickExit, so a second press does nothing; presses while the popup
    // is closed are ignored too.
    if (_leaving || !IsOpened()) {
        return;  // the map is loading already
    }
    _leaving = true;
    _level->QuickExit();
}

}  // namespace Zuzuvidi
