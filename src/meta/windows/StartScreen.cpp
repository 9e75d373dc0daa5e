/*
 * Show has to come first: it stores the level that the tap later starts. A tap counts only while
 * that level is paused with time left, and a refused tap returns before anything is reported.
 */
#include "meta/windows/StartScreen.h"

#include "engine/Container.h"
#include "level/Level.h"
#include "meta/windows/LevelAnalyticsTexts.h"
#include "meta/windows/WindowAnalytics.h"

namespace Zuzuvidi::UI {

void StartScreen::Construct(Engine::Container& container) {
    _analytics = &container.Get<IWindowAnalytics>();
}

void StartScreen::Show(Level& level) {
    _level = &level;
    // LevelNum counts from zero, so level 0 is logged as "screenview_level_1_taptoplay".
    _analytics->LogEvent("screenview_level_" + std::to_string(level.LevelNum() + 1) + "_taptoplay");
}

bool StartScreen::OnTapToPlayClick() {
    if (_level == nullptr || _level->State() != LevelState::Paused || _level->TimeIsOver()) {
        return false;
    }
    _level->StartGame();
    _analytics->LogEvent("screenview_level_" + std::to_string(_level->LevelNum() + 1) + "_button_taptoplay");
    _analytics->SendProgressionEvent(ProgressionStatus::Start, "level", ProgressionRest(*_level),
                                     ProgressionLevel(*_level));
    return true;
}

}  // namespace Zuzuvidi::UI
