#include "meta/assists/AssistantToggle.h"

#include <string>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "meta/windows/WindowAnalytics.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi::UI {

void AssistantToggle::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _analytics = container.TryGet<IWindowAnalytics>();
}

void AssistantToggle::Awake() {
    PortraitToggle::Awake();
    if (unlock.IsLocked(*_progressManager)) {
        LockToggle();
        return;
    }
    // Sent each time an open portrait is built: the analytics count how often players see it open.
    if (_analytics != nullptr) {
        _analytics->SendProgressionEvent(ProgressionStatus::Complete, "unlock",
                                         std::to_string(unlock.RestNum) + "RestNumber",
                                         "unlock__glimblegineer__" + std::string(EnumName(glimble)));
    }
    UnlockToggle();
}

}  // namespace Zuzuvidi::UI
