/*
 * Forwards clicks: the next button raises a shared event and so needs no controller, while the
 * skip button calls its controller directly; both drop their subscription in OnDestroy.
 */
#include "meta/tutorial/TutorialButtons.h"

#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "meta/tutorial/TutorialController.h"
#include "meta/tutorial/TutorialEvents.h"

namespace Zuzuvidi::Tutorial {

void NextTutorButton::Construct(Engine::Container& container) {
    _events = &container.Get<TutorialEvents>();
}

void NextTutorButton::Awake() {
    _click = _button.AddListener([this] { _events->NextClickHandler.Invoke(); });
}

void SkipTutorBtn::Awake() {
    _click = _button.AddListener([this] { _controller.ForceFinishTutor(); });
}

}  // namespace Zuzuvidi::Tutorial
