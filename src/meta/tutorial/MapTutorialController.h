#pragma once
// The map's tutorial runner. At the map's start it picks the tutorial of the furthest restaurant the player
// has reached and that restaurant's count of completed levels, unless that one was completed, and runs it
// like the level's controller: a step is "active" while it blocks input or points at something, which holds
// back the briefing the map would reopen. Leaving the map, the skip button and the last step record it.

#include "meta/map/MapWindows.h"
#include "meta/tutorial/TutorialController.h"

namespace Zuzuvidi::Tutorial {

class MapTutorialController : public TutorialController, public IMapTutorial {
public:
    void Initialize() override;
    bool IsActiveStep() const override { return _isActiveStep; }

    void NextStep() override;
    void FinishTutor() override;

protected:
    void ApplyStepFlags(BaseTutorialStep& step) override;

private:
    bool _isActiveStep = false;
};

}  // namespace Zuzuvidi::Tutorial
