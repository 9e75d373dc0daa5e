/*
 * Holds one step's authored data and puts its presentation on screen through the controller. Apply
 * remembers that controller, so that a wait ending later can ask it to move on through Advance.
 */
#include "meta/tutorial/BaseTutorialStep.h"

#include "meta/tutorial/TutorialController.h"

namespace Zuzuvidi::Tutorial {

BaseTutorialStep::BaseTutorialStep(const TutorialStepData& data)
    : Text(data.text),
      Key(data.key),
      _glimble(data.glimble),
      _dialogPosition(data.dialogPosition),
      _isRightIcon(data.isRightIcon),
      IsPaused(data.isPaused),
      EnableBlocker(data.enableBlocker),
      EnableHand(data.enableHand),
      TargetPath(data.target),
      PointerShape(data.pointerShape) {}

void BaseTutorialStep::Apply(TutorialController& controller) {
    _tutorialController = &controller;
    // A target that is already set is kept and the path is not looked up.
    if (TargetObject == nullptr && !TargetPath.empty()) {
        TargetObject = controller.FindTarget(TargetPath, TypeName());
    }
    controller.ShowDialog(_dialogPosition, _isRightIcon, Text, Key, _glimble);
    controller.ShowCircle(PointerShape, TargetObject);
    controller.ShowHand(EnableHand);
    // Tests whether a value is present, not the value itself: the default false still turns the
    // shading off, and only an unset result leaves it alone.
    if (const auto shading = Shading()) {
        controller.SetShading(*shading);
    }
}

void BaseTutorialStep::Advance() {
    if (_tutorialController != nullptr) {
        _tutorialController->NextStep(*this);
    }
}

}  // namespace Zuzuvidi::Tutorial
