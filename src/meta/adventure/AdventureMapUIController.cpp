/*
 * Links the adventure button to the story window and has the saved run checked in Start, which
 * needs the store that Construct fetched.
 */
#include "meta/adventure/AdventureMapUIController.h"

#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "meta/adventure/AdventureRun.h"
#include "meta/adventure/TheStoryPopup.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void AdventureMapUIController::Construct(Engine::Container& container) {
    _progress = &container.Get<ProgressManager>();
}

void AdventureMapUIController::Awake() {
    if (adventureButton != nullptr) {
        _click = adventureButton->AddListener([this] { ShowStoryPopup(); });
    }
}

void AdventureMapUIController::Start() {
    // The result can be ignored, because the story window and the map read the store themselves
    // when they update.
    Adventure::ResetFinishedRun(*_progress);
}

void AdventureMapUIController::ShowStoryPopup() {
    if (theStoryPopup != nullptr) {
        theStoryPopup->Show();
    }
}

}  // namespace Zuzuvidi
