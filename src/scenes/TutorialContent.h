#pragma once
// The tutorials the game ships (content/tutorials/): the level tutorials, the map tutorials and the look of
// the highlight frame and the dialog. Loaded with the rest of the content and checked against it: each level
// tutorial's restaurant and level exist, shown lines are keys that every text table has, the frames are
// shipped art.

#include <functional>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/content/ContentLoader.h"
#include "meta/tutorial/TutorialData.h"
#include "services/ui/UiLayout.h"

namespace Zuzuvidi {

class ProgressManager;
class RestarauntConfig;

struct TutorialContent {
    std::vector<Tutorial::TutorialConfigData> levels;
    std::vector<Tutorial::TutorialConfigData> map;
    Tutorial::TutorialLook look;

    // Every text key the tutorials show.
    std::vector<std::string> TextKeys() const;
};

TutorialContent LoadTutorialContent(const Engine::ContentLoader& loader, Engine::ContentErrors& errors);

// Each level tutorial of a restaurant with content names one of its levels (its level count, from 1).
// `restaurant` gives a restaurant's configuration, null when it has none (or its file has faults, which are
// reported with the file itself).
void CheckTutorialLevels(const TutorialContent& tutorials,
                         const std::function<const RestarauntConfig*(int)>& restaurant,
                         Engine::ContentErrors& errors);

// Records every tutorial as completed, as for a player who has seen them all.
void CompleteEveryTutorial(ProgressManager& progress, const TutorialContent& tutorials);

// What the tutorial overlay's views reach in layouts/tutorial.json.
const std::vector<UiWidgetNeed>& TutorialLayoutNeeds();

}  // namespace Zuzuvidi
