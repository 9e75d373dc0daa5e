/*
 * Narrows the ordinary lose window to one button: Awake calls BaseWindow directly and so skips
 * LoseWindow's own wiring. SetUpView reports the loss and allows one exit, which BackToMenu then
 * uses up.
 */
#include "meta/adventure/LoseGameWindowAdventure.h"

#include <string>

#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "level/Level.h"
#include "meta/windows/WindowAnalytics.h"

namespace Zuzuvidi {

void LoseGameWindowAdventure::Construct(Engine::Container& container) {
    LoseWindow::Construct(container);
    _adventureLevel = &container.Get<Level>();
    _adventureAnalytics = &container.Get<UI::IWindowAnalytics>();
}

void LoseGameWindowAdventure::Awake() {
    // Only the way back is wired; the ordinary window's retry and continues are not offered.
    BaseWindow::Awake();
    if (continueButton != nullptr) {
        _continueClick = continueButton->AddListener([this] { BackToMenu(); });
    }
}

void LoseGameWindowAdventure::OnDestroy() {
    _continueClick.Reset();
    LoseWindow::OnDestroy();
}

void LoseGameWindowAdventure::SetUpView() {
    // Allows the exit again for this showing; left raised, it would make BackToMenu return at
    // once.
    _leaving = false;
    const Level& level = *_adventureLevel;
    const std::string played = std::to_string(level.LevelNum() + 1);
    _adventureAnalytics->LogEvent("screenview_level_" + played + "_lose");
    // For level index 2 the name is the restaurant number, the truck name and "_3"; the event
    // above also uses the one-based 3.
    _adventureAnalytics->LogLevelFailed(
        std::to_string(level.Restaraunt()) + level.FoodTruckName() + "_" + played, 0.0f);
}

void LoseGameWindowAdventure::BackToMenu() {
    if (_leaving) {
        return;  // one exit, one life
    }
    _leaving = true;
    _adventureLevel->Exit();
}

}  // namespace Zuzuvidi
