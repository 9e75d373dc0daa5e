#pragma once
// The adventure's guide: a sequence of hint panels shown the first time, and one closing panel (the last
// step) shown once on the visit after the sequence was finished. Each form is remembered in the progress
// store, so each is seen exactly once.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
}

namespace Zuzuvidi {

class ProgressManager;

// One panel of the guide; shown and hidden by the guide.
class TravelAidStep : public Engine::Component {
public:
    void Show();
    void Hide();
};

class TravelAid : public Engine::Component {
public:
    // The store's guide indexes: the sequence and the closing panel.
    static constexpr int SequenceGuide = 0;
    static constexpr int LastStepGuide = 1;

    // Set on the scene.
    std::vector<TravelAidStep*> steps;
    TravelAidStep* lastStep = nullptr;
    // The panels' buttons: each of the sequence's moves on, the closing panel's closes it.
    std::vector<Engine::Button*> nextButtons;
    Engine::Button* lastStepButton = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _clicks.Clear(); }

    // The guide's button: the current panel closes and the next opens; after the last one the sequence is
    // done.
    void NextStep();

    // The panel of the sequence on show; -1 when none is.
    int CurrentStep() const { return _currentStep; }

private:
    ProgressManager* _progress = nullptr;
    int _currentStep = -1;
    Engine::Subscriptions _clicks;
};

}  // namespace Zuzuvidi
