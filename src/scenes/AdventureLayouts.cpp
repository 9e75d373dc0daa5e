/*
 * Builds the lists of widget paths and text keys that the adventure screens depend on, and checks
 * that the restaurant has enough levels for the path. Fixed paths are written out, while those for
 * path points, lives and guide steps are generated from the game's own constants, so changing a
 * constant changes what the layouts must contain. The lists are built on first use and then shared
 * by reference for the rest of the run.
 */
#include "scenes/AdventureLayouts.h"

#include "level/config/RestarauntConfig.h"
#include "meta/adventure/AdventureRun.h"
#include "meta/adventure/TheStoryPopup.h"
#include "meta/adventure/TravelAid.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

using Part = UiWidgetNeed::Part;

// Layout names count from 1 while callers count from 0: index 0 gives ".../Path/Point1".
std::string AdventurePointWidget(int index) {
    return "AdventureMapPopup/Panel/Path/Point" + std::to_string(index + 1);
}

std::string AdventureLifeWidget(int index) {
    return "AdventureMapPopup/Panel/Lives/Life" + std::to_string(index + 1);
}

// Returns a reference to a function-local static, so callers may keep it. The lambda runs once, on
// the first call, because the list needs loops to fill it.
const std::vector<std::pair<const char*, std::vector<UiWidgetNeed>>>& AdventureLayoutNeeds() {
    static const std::vector<std::pair<const char*, std::vector<UiWidgetNeed>>> needs = [] {
        const std::string story = "TheStoryPopup/Panel/";
        const std::string map = "AdventureMapPopup/Panel/";
        std::vector<UiWidgetNeed> adventure{{"AdventureButton", Part::Button},
                                            {"TheStoryPopup", Part::Object},
                                            {story + "Progress/Fill", Part::Object},
                                            {story + "Unlocked", Part::Object},
                                            {story + "Unlocked/Start", Part::Button},
                                            {story + "Unlocked/Start/StartText", Part::Object},
                                            {story + "Unlocked/Start/ReplayText", Part::Object},
                                            {story + "Locked", Part::Object},
                                            {story + "Locked/UnlockText", Part::Text},
                                            {story + "Locked/Unlock", Part::Button},
                                            {"AdventureMapPopup", Part::Object},
                                            {map + "Progress/Fill", Part::Object},
                                            {map + "Path/Truck", Part::Object},
                                            {map + "Start", Part::Button},
                                            {"AdventureMapPopup/RaycastBlocker", Part::Object},
                                            {map + "Guide/LastStep/Next", Part::Button}};
        // Three entries per point: for i = 0 these are Point1/On, Point1/Off and Point1/Number. On
        // and Off are separate objects, so a layout must have both for every point.
        for (int i = 0; i < Adventure::Levels; ++i) {
            for (const char* part : {"/On", "/Off"}) {
                adventure.push_back({AdventurePointWidget(i) + part, Part::Object});
            }
            adventure.push_back({AdventurePointWidget(i) + "/Number", Part::Text});
        }
        // Lives have no number text, so each adds two entries, such as Life1/On and Life1/Off.
        for (int i = 0; i < ProgressManager::AdventureStartLives; ++i) {
            for (const char* part : {"/On", "/Off"}) {
                adventure.push_back({AdventureLifeWidget(i) + part, Part::Object});
            }
        }
        // Counts from 1 because the index goes straight into the name. With three steps this adds
        // Step1 to Step3; the closing LastStep button is listed above, so the guide needs four
        // Next buttons in all.
        for (int i = 1; i <= AdventureGuideSteps; ++i) {
            adventure.push_back({map + "Guide/Step" + std::to_string(i) + "/Next", Part::Button});
        }
        // The layout names are kept as bare pointers, which is sound for string literals because
        // they last for the whole program. A name built at run time would dangle here.
        return std::vector<std::pair<const char*, std::vector<UiWidgetNeed>>>{
            {"adventure", adventure},
            {"adventure_level",
             {{"WinAdventurePopup", Part::Object},
              {"WinAdventurePopup/Panel/Berries/Count", Part::Text},
              {"WinAdventurePopup/Panel/Sugar/Count", Part::Text},
              {"WinAdventurePopup/Panel/Boosters/Count", Part::Text},
              {"WinAdventurePopup/Panel/Continue", Part::Button},
              {"LoseAdventurePopup", Part::Object},
              {"LoseAdventurePopup/Panel/Continue", Part::Button}}},
            {"lose_adventure", {{"LoseWindow", Part::Object}, {"LoseWindow/Panel/Continue", Part::Button}}}};
    }();
    return needs;
}

const std::vector<std::string>& AdventureTextKeys() {
    static const std::vector<std::string> keys{TheStoryPopup::UnlockTextKey};
    return keys;
}

// Only a shortage is reported: exactly Adventure::Levels levels or more pass, and one fewer adds
// an error giving both numbers. Nothing is thrown, so the caller finds the result in `errors`.
void CheckAdventureRestaurant(const RestarauntConfig& config, const std::string& address,
                              Engine::ContentErrors& errors) {
    const auto levels = config.Levels().size();
    if (levels < static_cast<std::size_t>(Adventure::Levels)) {
        errors.Add(address, "levels",
                   "the adventure needs " + std::to_string(Adventure::Levels) +
                       " levels, one per point of its path, " + "and has " + std::to_string(levels));
    }
}

}  // namespace Zuzuvidi
