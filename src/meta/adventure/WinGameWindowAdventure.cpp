/*
 * Changes the win window at two points: what is reported when it shows, and what continue does
 * after the last adventure level. Level supplies the numbers for both; LevelNum counts from 0,
 * while the reported texts count from 1. The prize popup is looked up once in Construct and tested
 * again at the click.
 */
#include "meta/adventure/WinGameWindowAdventure.h"

#include <string>

#include "engine/Container.h"
#include "level/Level.h"
#include "meta/adventure/AdventureRun.h"
#include "meta/adventure/WinAdventurePopup.h"
#include "meta/windows/WindowAnalytics.h"

namespace Zuzuvidi {
namespace {

// The adventure's level from 1, written as the regular count followed by "+" past it.
std::string AdventureLevelText(const Level& level) {
    // With a LevelsCount of 10, LevelNum 9 gives played 10 and the text "10", while LevelNum 10
    // gives 11 and the text "10+".
    const int played = level.LevelNum() + 1;
    const int regular = level.LevelsCount();
    return played > regular ? std::to_string(regular) + "+" : std::to_string(played);
}

}  // namespace

void WinGameWindowAdventure::Construct(Engine::Container& container) {
    WinWindow::Construct(container);
    _adventureLevel = &container.Get<Level>();
    _adventureAnalytics = &container.Get<UI::IWindowAnalytics>();
    // Optional: without the prize popup in the scene the last level ends like any other.
    _prizePopup = container.TryGet<WinAdventurePopup>();
}

void WinGameWindowAdventure::OnShowAnalytics(int berries) {
    const Level& level = *_adventureLevel;
    const std::string rest = std::to_string(level.Restaraunt());
    const std::string truck = level.FoodTruckName();
    const std::string won = AdventureLevelText(level);
    _adventureAnalytics->LogEvent(rest + "_" + truck + "_" + won + "_complete");
    _adventureAnalytics->LogLevelCompleted(rest + "_" + truck + "_" + won);
    // Equal on the last regular level alone: past it the text carries a "+", so no milestone is
    // sent for those levels.
    if (won == std::to_string(level.LevelsCount())) {
        _adventureAnalytics->LogMilestoneAchieved(" foodtruck__" + rest + "__" + truck + "__" + won);
    }
    // Attribution gets the plain number from 1, which goes on rising past the regular count.
    _adventureAnalytics->LogAttributionLevelAchieved(level.Restaraunt(), level.LevelNum() + 1, berries);
}

void WinGameWindowAdventure::OnContinueButtonClick() {
    if (_adventureLevel->LevelNum() == Adventure::LastLevelIndex && _prizePopup != nullptr) {
        _adventureAnalytics->LogEvent("button_level_" + std::to_string(Adventure::Levels) +
                                      "_complete_continue");
        _prizePopup->Show();
        // Returning here keeps the base handler from running, so leaving the level is up to the
        // popup's own button.
        return;
    }
    WinWindow::OnContinueButtonClick();
}

}  // namespace Zuzuvidi
