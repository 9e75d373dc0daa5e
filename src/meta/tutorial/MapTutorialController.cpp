/*
 * Runs the map's tutorial on the base controller's step machinery, but starts from Initialize and
 * records completion under the map's own progress entry. Initialize picks the tutorial and starts
 * step 0, NextStep walks on from there, and FinishTutor closes it. _isActiveStep is refreshed with
 * each step's flags and cleared at the end, so it does not outlive the tutorial.
 */
#include "meta/tutorial/MapTutorialController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi::Tutorial {

using Engine::Log::Cat;

void MapTutorialController::Initialize() {
    _restNum = _progressManager->GetRestNumForMap();
    _levelNum = _progressManager->GetLevelNum(_restNum);
    _isActiveStep = false;
    if (_progressManager->IsMapTutorComplete(_restNum, _levelNum)) {
        _isCompleted = true;
        return;
    }
    if (!PickConfig(_restNum, _levelNum)) {
        return;
    }
    StartAt(0);
    // Steps that move on by themselves can end the tutorial inside StartAt. CloseTutorial has then
    // hidden the button already, and this test keeps it hidden.
    if (skipButton != nullptr && IsRunning()) {
        skipButton->GetGameObject().SetActive(true);
    }
}

void MapTutorialController::ApplyStepFlags(BaseTutorialStep& step) {
    // StartAt calls this after Apply, so TargetObject is already resolved; a path that was not
    // found does not make the step active.
    _isActiveStep = step.EnableBlocker || step.TargetObject != nullptr;
    // On the map the dialog area goes away with a step that says nothing.
    TutorialController::ApplyStepFlags(step);
}

// Unlike the level's, the map's advance keeps the panel as it is until the next step's dialog.
void MapTutorialController::NextStep() {
    if (!IsRunning()) {
        return;
    }
    const int next = _index + 1;
    if (next >= static_cast<int>(_currentConfig->Steps().size())) {
        FinishTutor();
        return;
    }
    // The old step cleans up before the next one applies, so its cleanup cannot undo what the new
    // step sets up.
    _currentStep->FinishStep(*this);
    StartAt(next);
}

void MapTutorialController::FinishTutor() {
    EndCurrentStep();
    _isActiveStep = false;
    _progressManager->MapTutorComplete(_restNum, _levelNum);
    if (_currentConfig == nullptr) {
        return;
    }
    const std::string& name = _currentConfig->Name();
    _analytics->LogMilestoneAchieved(Cat(" tutorial__00", _currentConfigIndex, "__", name, " "));
    _analytics->LogAttributionTutorialCompletion(_currentConfigIndex, name);
}

}  // namespace Zuzuvidi::Tutorial
