#pragma once
// All the game's configuration content, loaded and checked once at start-up: every restaurant with its food
// menu and upgrade catalogue, the screen layouts and the text table. A content set with any error is refused
// as a whole, with every error reported.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/ContentErrors.h"
#include "engine/animator/AnimatorController.h"
#include "engine/content/ContentLoader.h"
#include "engine/skeleton/SkeletonData.h"
#include "level/boosters/AssistantsConfig.h"
#include "level/config/ContentChecks.h"
#include "level/config/FoodMenu.h"
#include "level/config/FoodMenuScriptable.h"
#include "level/config/RestarauntConfig.h"
#include "meta/map/MapConfig.h"
#include "meta/offers/Upgrades.h"
#include "meta/shop/ProductList.h"
#include "progress/resources/ResourceLimits.h"
#include "progress/upgrades/UpgradeCatalogue.h"
#include "progress/upgrades/UpgradeShopItem.h"
#include "scenes/DailyContent.h"
#include "scenes/LevelSceneLayout.h"
#include "scenes/TutorialContent.h"
#include "services/ads/AdsConfig.h"
#include "services/localization/LocaleTableCache.h"
#include "services/localization/TextTable.h"
#include "services/ui/UiLayout.h"

namespace Zuzuvidi {

// The map's music (audio/<name>.wav).
inline constexpr const char* MapMusicClip = "map_music_loop";

struct RestaurantContent {
    std::string address;  // "restaurants/1.json"
    RestarauntConfig config;
    std::shared_ptr<const FoodMenuScriptable> menu;
    UpgradeShopItems upgrades;
    // upgrades/<n>.json as a whole: the items above, the shop's tiles, its recommendations, level presets.
    UpgradeCatalogue catalogue;
    LevelSceneLayout layout;  // levelscenes/<n>.json
};

class GameContent {
public:
    // Loads restaurants/<n>.json with menus/<n>.json and upgrades/<n>.json for every restaurant file found.
    static std::optional<GameContent> Load(const Engine::ContentLoader& loader,
                                           Engine::ContentErrors& errors);
    // The same from a content folder (empty: the shipped content), as one read-only set that many sessions
    // can share; null when the content has errors.
    static std::shared_ptr<const GameContent> LoadShared(const std::filesystem::path& contentRoot,
                                                         Engine::ContentErrors& errors);

    const RestaurantContent* Restaurant(int restNum) const;
    const std::map<int, RestaurantContent>& Restaurants() const { return _restaurants; }
    const ResourceLimits& Limits() const { return _limits; }
    const AssistantsConfig& Assistants() const { return _assistants; }
    // map.json: the trucks' thresholds and the map's effect timings.
    const MapConfig& Map() const { return _map; }
    // The burger offer's batch sizes and unlock levels (economy/burgers.json).
    const RavavudOzivizsOffer::Upgrades& BurgerOffer() const { return _burgerOffer; }
    // The pacing of interstitials (ads.json).
    const AdsConfig& Ads() const { return _ads; }
    // skeletons/<name>.json and animators/<name>.json by name; null when there is none.
    std::shared_ptr<const Engine::SkeletonData> Skeleton(const std::string& name) const;
    std::shared_ptr<const Engine::AnimatorController> Animator(const std::string& name) const;
    // layouts/<name>.json; null when there is none.
    const UiLayout* Layout(const std::string& name) const;
    // The texts a player reads, by key (English until the game chooses a language).
    const TextTable& Texts() const { return _texts; }
    // The quest pool, the reward calendar and the achievements.
    const DailyContent& Daily() const { return _daily; }
    // The level and map tutorials and their look (tutorials/).
    const TutorialContent& Tutorials() const { return _tutorials; }
    // A fresh copy of the shop's catalogue (shop/products.json, checked at load) for one run to inject.
    Shop::ProductList NewProductList() const;

    // Text tables the sessions sharing this content have parsed, so each is parsed once per process.
    const std::shared_ptr<Nixa::Localization::LocaleTableCache>& LocaleTables() const {
        return _localeTables;
    }

private:
    void LoadTextsAndLayouts(const Engine::ContentLoader& loader, Engine::ContentErrors& errors);

    std::map<int, RestaurantContent> _restaurants;
    ResourceLimits _limits;
    AssistantsConfig _assistants;
    MapConfig _map;
    AdsConfig _ads;
    RavavudOzivizsOffer::Upgrades _burgerOffer;
    std::map<std::string, std::shared_ptr<const Engine::SkeletonData>> _skeletons;
    std::map<std::string, std::shared_ptr<const Engine::AnimatorController>> _animators;
    std::map<std::string, UiLayout> _layouts;
    TextTable _texts;
    DailyContent _daily;
    TutorialContent _tutorials;
    std::string _productCatalogue;
    std::shared_ptr<Nixa::Localization::LocaleTableCache> _localeTables =
        std::make_shared<Nixa::Localization::LocaleTableCache>();
};

// Checks every content file the game ships against every rule the code relies on; the errors, or none.
Engine::ContentErrors ValidateContent(const std::filesystem::path& contentRoot);

}  // namespace Zuzuvidi
