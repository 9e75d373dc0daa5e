// The content readers a designer's JSON goes through, one program per format (ZZ_CONTENT_FORMAT picks it):
// each either reads the file or refuses it with at least one reason.

#include <string>

#include "FuzzInput.h"
#include "engine/ContentErrors.h"
#include "level/boosters/AssistantsConfig.h"
#include "level/config/FoodMenuScriptable.h"
#include "level/config/RestarauntConfig.h"
#include "meta/achievements/Achievement.h"
#include "meta/map/MapConfig.h"
#include "meta/quests/QuestList.h"
#include "meta/rewards/RewardsData.h"
#include "meta/shop/ProductList.h"
#include "meta/tutorial/TutorialData.h"
#include "progress/resources/ResourceLimits.h"
#include "progress/upgrades/UpgradeCatalogue.h"
#include "progress/upgrades/UpgradeShopItem.h"
#include "scenes/LevelSceneLayout.h"
#include "services/ads/AdsConfig.h"
#include "services/ui/UiLayout.h"

using namespace Zuzuvidi;

namespace {

// Turns one input into a yes or no from a single loader, which the preprocessor fixes at build
// time, so the other branches are not compiled. Most loaders say yes by returning a value; the
// tutorial ones are judged by the error list. The entry point below passes in an empty list and
// aborts when a no comes with nothing in it. A format outside 1 to 16, or an undefined one, which
// #if reads as 0, stops the build.
bool Read(std::string_view text, Engine::ContentErrors& errors) {
    const std::string address = "fuzz.json";
#if ZZ_CONTENT_FORMAT == 1
    return LoadRestarauntConfig(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 2
    // Built once on the first call and const, so each input is read against the same items and
    // runs stay independent.
    static const UpgradeShopItems upgrades;
    return LoadFoodMenu(text, address, upgrades, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 3
    return LoadLevelSceneLayout(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 4
    return LoadUiLayout(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 5
    return LoadUpgradeCatalogue(text, address, 1, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 6
    return ResourceLimits::Load(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 7
    return LoadAssistantsConfig(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 8
    return MapConfig::Load(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 9
    return LoadQuestList(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 10
    return DailyRewards::LoadRewardsData(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 11
    return Achievements::LoadAchievements(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 12
    return AdsConfig::Load(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 13
    return Shop::LoadProductList(text, address, errors).has_value();
#elif ZZ_CONTENT_FORMAT == 14
    // Tutorials read what they can and report the rest: a file is accepted when nothing was reported.
    Tutorial::LoadTutorials(text, address, Tutorial::TutorialScene::Level, errors);
    // The verdict comes from the list itself, so a no always has an entry and the check in the
    // entry point cannot fire; this format exercises the loading alone.
    return errors.Empty();
#elif ZZ_CONTENT_FORMAT == 15
    Tutorial::LoadTutorials(text, address, Tutorial::TutorialScene::Map, errors);
    return errors.Empty();
#elif ZZ_CONTENT_FORMAT == 16
    return Tutorial::LoadTutorialLook(text, address, errors).has_value();
#else
#error "ZZ_CONTENT_FORMAT names no content format"
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::ContentErrors errors;
    // Read has to run first because it fills the list that Empty looks at. Errors beside an
    // accepted result are let through.
    if (!Read(Fuzz::Text(data, size), errors) && errors.Empty()) {
        Fuzz::Broken("refused content gave no reason");
    }
    return 0;
}
