#pragma once
// One step of a tutorial: shows a dialog line, may frame something with the highlight and the hand, may
// darken the screen, block input or stop game time (the controller reads those flags), and then waits for
// one thing before the controller moves on. Apply starts the step and FinishStep undoes what it set up;
// each happens once, and every wait tests that its step is still the current one, so a late or repeated
// event is harmless.

#include <optional>
#include <string>

#include "meta/tutorial/TutorialData.h"
#include "meta/tutorial/TutorialEnums.h"

namespace Engine {
class GameObject;
}

namespace Zuzuvidi::Tutorial {

class TutorialController;

class BaseTutorialStep {
public:
    explicit BaseTutorialStep(const TutorialStepData& data);
    virtual ~BaseTutorialStep() = default;
    BaseTutorialStep(const BaseTutorialStep&) = delete;
    BaseTutorialStep& operator=(const BaseTutorialStep&) = delete;

    // The step class's name, as content writes it.
    virtual const char* TypeName() const = 0;
    virtual void Apply(TutorialController& controller);
    virtual void FinishStep(TutorialController& /*controller*/) {}

    // A text step: it waits for a next button, which the dialog then shows.
    virtual bool WaitsForNextButton() const { return false; }
    // Whether taps may reach the highlighted target through the blocker (the step waits for that tap).
    virtual bool TapsThroughTarget() const { return false; }

    std::string Text;
    std::string Key;
    DialogGlimble _glimble = DialogGlimble::Tessaly;
    DialogPositions _dialogPosition = DialogPositions::BottomRight;
    bool _isRightIcon = false;
    bool IsPaused = false;
    bool EnableBlocker = false;
    bool EnableHand = false;
    // The authored target's path; the object itself is found when the step applies.
    std::string TargetPath;
    Engine::GameObject* TargetObject = nullptr;
    TutorPointerShape PointerShape = TutorPointerShape::None;

    bool HasText() const { return !Text.empty() || !Key.empty(); }

protected:
    // What the step does to the shading when applied: on, off, or nothing (unset).
    virtual std::optional<bool> Shading() const { return false; }
    // Moves the controller on when this step is still its current one.
    void Advance();
    TutorialController* Controller() const { return _tutorialController; }

private:
    TutorialController* _tutorialController = nullptr;
};

}  // namespace Zuzuvidi::Tutorial
