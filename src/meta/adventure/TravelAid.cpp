/*
 * Moves a guide through its panels with one index, _currentStep, which is -1 whenever no panel of
 * the sequence is on show. Start picks what to show from two completion marks in ProgressManager.
 * NextStep, run by the buttons' clicks, advances the index and sets the first mark after the last
 * panel.
 */
#include "meta/adventure/TravelAid.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void TravelAidStep::Show() {
    GetGameObject().SetActive(true);
}

void TravelAidStep::Hide() {
    GetGameObject().SetActive(false);
}

void TravelAid::Construct(Engine::Container& container) {
    _progress = &container.Get<ProgressManager>();
}

void TravelAid::Awake() {
    for (Engine::Button* button : nextButtons) {
        _clicks += button->AddListener([this] { NextStep(); });
    }
    if (lastStepButton != nullptr && lastStep != nullptr) {
        _clicks += lastStepButton->AddListener([this] { lastStep->Hide(); });
    }
}

void TravelAid::Start() {
    for (TravelAidStep* step : steps) {
        step->Hide();
    }
    if (lastStep != nullptr) {
        lastStep->Hide();
    }
    _currentStep = -1;
    // The closing panel needs the first mark already set when Start runs, so finishing the
    // sequence does not open it at once. A sequence left midway begins again from panel 0.
    if (_progress->IsAdventureTutorCompleted(SequenceGuide) == 0) {
        if (!steps.empty()) {
            _currentStep = 0;
            steps[0]->Show();
        }
    } else if (_progress->IsAdventureTutorCompleted(LastStepGuide) == 0) {
        if (lastStep != nullptr) {
            lastStep->Show();
        }
        // Marked at once: the closing panel is seen once even if the player leaves without closing it.
        _progress->CompleteAdventureTutor(LastStepGuide);
    }
}

void TravelAid::NextStep() {
    if (_currentStep < 0 || _currentStep >= static_cast<int>(steps.size())) {
        return;  // no panel of the sequence is on show
    }
    steps[static_cast<std::size_t>(_currentStep)]->Hide();
    // With three panels the index goes 0, 1, 2; the click on the third makes it 3, which fails the
    // test below and ends the sequence.
    ++_currentStep;
    if (_currentStep < static_cast<int>(steps.size())) {
        steps[static_cast<std::size_t>(_currentStep)]->Show();
        return;
    }
    _currentStep = -1;
    _progress->CompleteAdventureTutor(SequenceGuide);
}

}  // namespace Zuzuvidi
