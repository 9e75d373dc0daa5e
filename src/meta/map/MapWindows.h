#pragma once
// What the map needs of the windows it opens and of the lives display, as small interfaces: the briefing
// before a level, the refill popup shown instead when no life is left, the lives count the map checks, and
// the map tutorial that may hold back a reopened briefing. The scene builder binds the windows in the map
// scene's container.

#include "engine/Event.h"

namespace Zuzuvidi {

class LevelConfig;
class RestarauntConfig;

class IBriefingWindow {
public:
    virtual ~IBriefingWindow() = default;
    // The level the briefing offers: its restaurant, the number shown, its configuration and whether it is
    // a bonus level.
    virtual void SetInfo(const RestarauntConfig& restaurant, int levelNum, const LevelConfig& level,
                         bool isBonusLevel) = 0;
    virtual void Show() = 0;
    // Raised when the player presses play: the map slides its panels away.
    virtual Engine::Event<>& ClickPlayHandler() = 0;
};

class ILivesView {
public:
    virtual ~ILivesView() = default;
    // The lives count the view last read (the refill applied).
    virtual int LivesCount() const = 0;
};

class IRefillLivesPopup {
public:
    virtual ~IRefillLivesPopup() = default;
    virtual void Show(ILivesView& livesView) = 0;
};

class IMapTutorial {
public:
    virtual ~IMapTutorial() = default;
    // Decides, at the map start, whether a tutorial step is active.
    virtual void Initialize() = 0;
    virtual bool IsActiveStep() const = 0;
};

}  // namespace Zuzuvidi
