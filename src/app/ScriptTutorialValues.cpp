/*
 * Reports the running tutorial of the active scene as text, with "none" standing for every case
 * without a current step.
 */
#include "app/ScriptTutorialValues.h"

#include "engine/Scene.h"
#include "engine/World.h"
#include "meta/tutorial/TutorialController.h"
#include "scenes/GameSession.h"

namespace Zuzuvidi::App {

bool IsTutorialValueName(const std::vector<std::string>& name) {
    return name.size() == 1 && name[0] == "tutorial";
}

std::string TutorialValue(GameSession& session) {
    const auto* controller =
        session.World().ActiveScene().FindObjectOfType<Tutorial::TutorialController>(true);
    // The null test must come first, as the others call the controller.
    if (controller == nullptr || !controller->IsRunning() || controller->CurrentStep() == nullptr) {
        return "none";
    }
    // Index 0 is written as step 1.
    return controller->CurrentConfig()->Name() + "/" + std::to_string(controller->CurrentIndex() + 1);
}

}  // namespace Zuzuvidi::App
