#pragma once
// Tells the player, over every scene, that their progress could not be saved and why (no room on the device,
// a save file the game may not write), and that the game keeps trying; it hides once a save succeeds again.
// Play goes on meanwhile: the banner takes no taps. Built on the project scene from layouts/saveproblem.json.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/store/PreferenceStore.h"
#include "services/ui/UiLayout.h"

namespace Engine {
class GameObject;
class Scene;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class GameContent;
}

namespace Zuzuvidi::Views {

class SaveProblemBanner : public Engine::Component {
public:
    // The text's key for each problem.
    static const char* TextKey(Engine::PreferenceStore::SaveProblem problem);

    Engine::GameObject* panel = nullptr;
    Engine::Text* text = nullptr;

    void Construct(Engine::Container& container) override;
    void LateUpdate() override;

private:
    const Engine::PreferenceStore* _store = nullptr;
    const Nixa::Localization::LocalizationManager* _localization = nullptr;
    std::string _shownText;
};

// Canvas sorting order: over the windows, under an advert.
inline constexpr int SaveProblemSortingOrder = 900;

void BuildSaveProblemBanner(Engine::Scene& projectScene, const GameContent& content);
const std::vector<UiWidgetNeed>& SaveProblemLayoutNeeds();
const std::vector<std::string>& SaveProblemTextKeys();

}  // namespace Zuzuvidi::Views
