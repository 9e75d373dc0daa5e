/*
 * Reads the whole content folder into one GameContent and checks that its files agree with each
 * other: sprites and sounds exist, text keys have lines, layouts have the widgets their views
 * need, and restaurants match their menus and upgrades. Faults are gathered in a shared error list
 * and the work goes on where it can, so one run reports as many as possible, but Load returns
 * content only if it added none. The order of steps matters, since later checks look up texts,
 * layouts and restaurants stored by earlier ones. Afterwards the content is read through lookups
 * that give null for an unknown name.
 */
#include "scenes/GameContent.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "common/EnumTraits.h"
#include "engine/settings/Settings.h"
#include "meta/adventure/AdventureRun.h"
#include "meta/windows/UISounds.h"
#include "scenes/AdViews.h"
#include "scenes/AdventureLayouts.h"
#include "scenes/ArtChecks.h"
#include "scenes/DailyWindowsBuilder.h"
#include "scenes/GameTextKeys.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/views/LevelSounds.h"
#include "scenes/views/LevelUiNeeds.h"
#include "scenes/views/SaveProblemBanner.h"
#include "scenes/views/ShopLayoutNeeds.h"
#include "scenes/views/UpgradeShopLayoutNeeds.h"
#include "scenes/views/WindowLayoutNeeds.h"
#include "services/localization/TextTablesCheck.h"

namespace Zuzuvidi {
namespace {

// Accepts either file type and only answers the question. Its callers word the error themselves or
// pass it on to the layout check.
bool ArtExists(const std::filesystem::path& root, const std::string& sprite) {
    return std::filesystem::exists(root / "art" / (sprite + ".svg")) ||
           std::filesystem::exists(root / "art" / (sprite + ".png"));
}

// The restaurant's art that the level scene composes from folders (walker looks, an order icon for every dish
// on the menu that clients may order, source icons per food level) and its single sprites.
void CheckLevelSceneArt(const LevelSceneLayout& layout, const FoodMenuScriptable& menu,
                        const std::filesystem::path& root, const std::string& address,
                        Engine::ContentErrors& errors) {
    const auto& art = layout.art;
    // An empty name gets an error of its own and never reaches the file check, where it would have
    // no file name to look for.
    const auto check = [&](const std::string& field, const std::string& sprite) {
        if (sprite.empty()) {
            errors.Add(address, "art." + field, "no art named \"\"");
        } else {
            CheckArtFile(root, sprite, address, "art." + field, errors);
        }
    };
    check("sourceTray", art.sourceTray);
    check("trash", art.trash);
    check("smoke", art.smoke);
    check("ground", art.ground);
    // A walker's look is either a skin or one of the four client types listed below. Adding a
    // client type with its own art means adding it here, or its sprites go unchecked.
    std::vector<std::string> looks;
    for (auto skin : AllValues<ZuzuvidIkin>()) {
        looks.emplace_back(EnumName(skin));
    }
    for (auto type : {ClientType::Happy, ClientType::Tumblo, ClientType::AnyDish, ClientType::Forgetful}) {
        looks.emplace_back(EnumName(type));
    }
    for (const auto& look : looks) {
        check("walkers", art.Walker(look));
        // Each look needs two sprites, the plain one and one with the _walk suffix.
        check("walkers", art.Walker(look) + "_walk");
    }
    for (auto dish : AllValues<DishEnum>()) {
        // A dish without components in this menu, or one the layout forbids as an order, needs no
        // order icon, so a missing one is not reported.
        const bool orderable = !menu.GetDish(dish).FoodComponents.empty() &&
                               std::find(layout.forbiddenOrders.begin(), layout.forbiddenOrders.end(),
                                         dish) == layout.forbiddenOrders.end();
        if (orderable) {
            check("orders", art.OrderFolder() + std::string(EnumName(dish)));
        }
    }
    // The music is checked in every case, while a station may leave its cooking sound empty to
    // have none.
    CheckSoundFile(root, layout.music, errors);
    for (const auto& station : layout.stations) {
        if (!station.cookingSound.empty()) {
            CheckSoundFile(root, station.cookingSound, errors);
        }
    }
    for (const auto& source : layout.sources) {
        // Each source needs an icon for levels 0, 1 and 2, so one source leads to three checks
        // with the endings _0, _1 and _2.
        for (int level = 0; level <= 2; ++level) {
            check("components", art.ComponentFolder() + std::string(EnumName(source.component)) + "_" +
                                    std::to_string(level));
        }
    }
}

// Every icon of every item the shop sells.
void CheckUpgradeArt(const std::filesystem::path& root, const UpgradeCatalogue& catalogue,
                     const std::string& address, Engine::ContentErrors& errors) {
    for (std::size_t i = 0; i < catalogue.items.size(); ++i) {
        const auto& icons = catalogue.items[i]->Icons();
        for (std::size_t icon = 0; icon < icons.size(); ++icon) {
            if (!ArtExists(root, icons[icon])) {
                errors.Add(address, "items[" + std::to_string(i) + "].icons[" + std::to_string(icon) + "]",
                           "no art named \"" + icons[icon] + "\"");
            }
        }
    }
}

// Reads the four files of one restaurant and returns them only if all of them parsed and no check
// found a fault. Upgrades come first because the menu is parsed against them, and the dish and art
// checks need the menu in turn.
std::optional<RestaurantContent> LoadRestaurant(const Engine::ContentLoader& loader, int restNum,
                                                Engine::ContentErrors& errors) {
    const std::string number = std::to_string(restNum);
    const std::string restaurantAddress = "restaurants/" + number + ".json";
    const std::string menuAddress = "menus/" + number + ".json";
    const std::string upgradesAddress = "upgrades/" + number + ".json";
    const std::string layoutAddress = "levelscenes/" + number + ".json";
    // The list may already hold faults from other files, so this restaurant is judged by whether
    // the count has grown, not by whether the list is empty.
    const std::size_t before = errors.Size();

    std::optional<UpgradeCatalogue> catalogue;
    std::optional<UpgradeShopItems> upgrades;
    if (auto text = loader.LoadTextNow(upgradesAddress, errors)) {
        catalogue = LoadUpgradeCatalogue(*text, upgradesAddress, restNum, errors);
    }
    if (catalogue) {
        // Copied, not moved: the catalogue is read again on the next line and is kept in the
        // result beside the items.
        upgrades = catalogue->items;
        CheckUpgradeArt(loader.Root(), *catalogue, upgradesAddress, errors);
    }
    std::optional<FoodMenuScriptable> menu;
    // The file is read before upgrades is tested, so a missing menu is reported even when the
    // upgrades failed. Parsing needs both.
    if (auto text = loader.LoadTextNow(menuAddress, errors); text && upgrades) {
        menu = LoadFoodMenu(*text, menuAddress, *upgrades, errors);
    }
    std::optional<RestarauntConfig> config;
    if (auto text = loader.LoadTextNow(restaurantAddress, errors)) {
        config = LoadRestarauntConfig(*text, restaurantAddress, errors);
    }
    // The number is in the file name and inside the file. A copy of 1.json saved as 2.json without
    // changing restNum is caught here.
    if (config && config->RestNum() != restNum) {
        errors.Add(restaurantAddress, "restNum",
                   "is " + std::to_string(config->RestNum()) + " but the file is for restaurant " + number);
    }
    // Comparisons between files run only when both sides parsed, so one broken file does not bring
    // a string of follow-on errors.
    if (config && menu) {
        CheckDishesOnMenu(*config, restaurantAddress, *menu, menuAddress, errors);
    }
    if (menu) {
        CheckMenuArt(loader.Root(), *menu, menuAddress, errors);
    }
    std::optional<LevelSceneLayout> layout;
    if (auto text = loader.LoadTextNow(layoutAddress, errors)) {
        layout = LoadLevelSceneLayout(*text, layoutAddress, errors);
    }
    if (layout && upgrades) {
        for (std::size_t i = 0; i < layout->stations.size(); ++i) {
            const auto& station = layout->stations[i];
            // An empty name means the station has no upgrade item and is accepted. Any other name
            // must be among this restaurant's items.
            if (!station.upgrade.empty() && !FindUpgradeShopItem(*upgrades, station.upgrade)) {
                errors.Add(layoutAddress, "stations[" + std::to_string(i) + "].upgrade",
                           "no upgrade item named \"" + station.upgrade + "\" in " + upgradesAddress);
            }
        }
    }
    if (layout && menu) {
        CheckLevelSceneArt(*layout, *menu, loader.Root(), layoutAddress, errors);
    }
    if (layout) {
        CheckLayoutArt(loader.Root(), *layout, layoutAddress, errors);
    }
    // The optionals are tested besides the count because they are dereferenced below. The
    // catalogue needs no test, since upgrades is filled only from it.
    if (errors.Size() != before || !config || !menu || !upgrades || !layout) {
        return std::nullopt;
    }
    RestaurantContent content{restaurantAddress,
                              std::move(*config),
                              std::make_shared<const FoodMenuScriptable>(std::move(*menu)),
                              std::move(*upgrades),
                              std::move(*catalogue),
                              std::move(*layout)};
    return content;
}

std::vector<int> RestaurantNumbers(const std::filesystem::path& root) {
    std::vector<int> numbers;
    // With the error code passed in, a missing folder does not throw. It gives an empty list,
    // which Load reports as having no restaurant files.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root / "restaurants", error)) {
        // "<n>.json" with n a whole number from 1, nothing else.
        const std::string stem = entry.path().stem().string();
        // Takes 12.json but not 0.json, 012.json or 12a.json. Names of six digits or more are
        // refused too, so the largest number is 99999 and stoi cannot overflow.
        const bool numbered =
            entry.path().extension() == ".json" && !stem.empty() && stem.size() < 6 && stem[0] != '0' &&
            std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (numbered) {
            numbers.push_back(std::stoi(stem));
        }
    }
    // A directory is listed in no promised order. Sorting makes restaurants load, and their errors
    // appear, in the same order on every machine.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The names of the JSON files of a content folder ("skeletons" → walker, dish, ...), sorted.
std::vector<std::string> JsonNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened counts as empty here and does not throw.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every sprite a skeleton's skins name must be art the game ships.
void CheckSkeletonArt(const Engine::SkeletonData& data, const std::filesystem::path& root,
                      const std::string& address, Engine::ContentErrors& errors) {
    for (const auto& skinName : data.SkinNames()) {
        const Engine::Skin* skin = data.FindSkin(skinName);
        // The first part of an entry's key is the slot's index. It is turned into the slot's name
        // so that the error field can be followed in the JSON.
        for (const auto& [key, attachment] : skin->Entries()) {
            CheckArtFile(root, attachment.sprite, address,
                         "skins." + skinName + "." + data.Slots()[static_cast<std::size_t>(key.first)].name +
                             "." + attachment.name + ".sprite",
                         errors);
        }
    }
}

// The layouts the level scene is built from, with what its views need of each.
struct NeededLayout {
    const char* name;
    // A reference, so the list must live at least as long as the entry.
    const std::vector<UiWidgetNeed>& needs;
};

}  // namespace

// The text table is filled before any layout is read because CheckUiLayout looks keys up in it. If
// the table cannot be parsed, _texts stays as constructed and the key checks still run against it.
void GameContent::LoadTextsAndLayouts(const Engine::ContentLoader& loader, Engine::ContentErrors& errors) {
    const std::string textsAddress = "locales/English.txt";
    if (auto text = loader.LoadTextNow(textsAddress, errors)) {
        if (auto table = TextTable::Parse(*text, textsAddress, errors)) {
            _texts = std::move(*table);
        }
    }
    // Gathers the keys that the views name in code. Keys that appear only inside layouts are not
    // in this list; CheckUiLayout gets the table for those.
    auto shownKeys = Views::LevelTextKeys();
    for (const auto& key : Views::WindowTextKeys()) {
        shownKeys.push_back(key);
    }
    for (const auto& key : Views::UpgradeShopTextKeys()) {
        shownKeys.push_back(key);
    }
    for (const auto& key : Views::SaveProblemTextKeys()) {
        shownKeys.push_back(key);
    }
    for (const auto& key : AdventureTextKeys()) {
        shownKeys.push_back(key);
    }
    for (const auto& key : Views::ShopTextKeys()) {
        shownKeys.push_back(key);
    }
    for (const auto& key : shownKeys) {
        if (!_texts.Has(key)) {
            errors.Add(textsAddress, key, "the game shows this text and the table has no line for it");
        }
    }
    // Pairs each layout that a scene is built from with the widgets its view looks up. The list is
    // used twice below: to pick the needs for each file found, and to find the layouts that never
    // got loaded.
    std::vector<NeededLayout> needed{{"hud", Views::HudLayoutNeeds()},
                                     {"start", Views::StartLayoutNeeds()},
                                     {"map", MapLayoutNeeds()},
                                     {"ad", AdLayoutNeeds()},
                                     {"ads_blocker", AdsBlockerLayoutNeeds()}};
    for (const auto& [name, needs] : Views::WindowLayoutNeeds()) {
        needed.push_back({name, needs});
    }
    for (const auto& [name, needs] : AdventureLayoutNeeds()) {
        needed.push_back({name, needs});
    }
    needed.push_back({"upgradeshop", Views::UpgradeShopLayoutNeeds()});
    needed.push_back({"saveproblem", Views::SaveProblemLayoutNeeds()});
    needed.push_back({"buyupgrade", Views::BuyUpgradeLayoutNeeds()});
    needed.push_back({Views::ShopLayout, Views::ShopLayoutNeeds()});
    needed.push_back({Views::ShopButtonLayout, Views::ShopButtonLayoutNeeds()});
    needed.push_back({"tutorial", TutorialLayoutNeeds()});
    static const std::vector<UiWidgetNeed> dailyNeeds;  // the daily windows' builder names its widgets
    for (const char* name : DailyLayouts) {
        needed.push_back({name, dailyNeeds});
    }
    const auto artExists = [&](const std::string& sprite) { return ArtExists(loader.Root(), sprite); };
    const std::vector<UiWidgetNeed> nothing;  // a layout no view reaches into yet
    // Goes through every file in the folder, not just the needed ones, so a layout that no scene
    // asks for is still parsed and checked.
    for (const auto& name : JsonNames(loader.Root() / "layouts")) {
        const std::string address = "layouts/" + name + ".json";
        auto text = loader.LoadTextNow(address, errors);
        auto layout = text ? LoadUiLayout(*text, address, errors) : std::nullopt;
        if (!layout) {
            // The layout is left out of the map, so if it is a needed one the last loop adds a
            // further entry for it.
            continue;
        }
        const std::vector<UiWidgetNeed>* needs = &nothing;
        for (const auto& layoutNeeds : needed) {
            // The name is a std::string, so this compares the text and not the pointers. The
            // search does not stop at a match: if a name is listed twice, the later entry's needs
            // are used.
            if (name == layoutNeeds.name) {
                needs = &layoutNeeds.needs;
            }
        }
        CheckUiLayout(*layout, address, _texts, artExists, *needs, errors);
        // The layout is stored even if the check found faults. Those faults still make Load return
        // nothing in the end.
        _layouts.emplace(name, std::move(*layout));
    }
    for (const auto& layoutNeeds : needed) {
        if (!_layouts.contains(layoutNeeds.name)) {
            errors.Add("layouts/" + std::string(layoutNeeds.name) + ".json", "",
                       "missing: a scene is built from it");
        }
    }
}

std::optional<GameContent> GameContent::Load(const Engine::ContentLoader& loader,
                                             Engine::ContentErrors& errors) {
    GameContent content;
    // The caller may pass a list that already holds entries, so success is judged by whether the
    // count has changed.
    const std::size_t before = errors.Size();
    std::error_code folderError;
    if (!std::filesystem::is_directory(loader.Root(), folderError)) {
        // For a path that simply does not exist, this call clears the error code, and the message
        // then comes from ENOENT. A code that remains, such as for denied access, supplies its own
        // message.
        const bool exists = std::filesystem::exists(loader.Root(), folderError);
        errors.Add(loader.Root().string(), "",
                   "the content folder cannot be opened: " + (exists ? std::string("it is not a folder")
                                                              : folderError
                                                                  ? folderError.message()
                                                                  : std::generic_category().message(ENOENT)));
        // Stops at once, since otherwise each file would be reported as missing when the single
        // cause is the folder.
        return std::nullopt;
    }
    const auto numbers = RestaurantNumbers(loader.Root());
    // The settings' own layer: the game adds the data folder's file and the environment when it starts.
    Engine::LoadSettings({loader.Root() / "settings.json", {}, {}}, errors);
    for (const char* clip : Views::LevelSounds::Clips) {
        CheckSoundFile(loader.Root(), clip, errors);
    }
    for (const char* clip : UI::UISounds::Clips) {
        CheckSoundFile(loader.Root(), clip, errors);
    }
    if (numbers.empty()) {
        errors.Add("restaurants/", "",
                   "no restaurant files (restaurants/<n>.json) in " + loader.Root().string());
    }
    if (auto text = loader.LoadTextNow("economy/resources.json", errors)) {
        if (auto limits = ResourceLimits::Load(*text, "economy/resources.json", errors)) {
            content._limits = *limits;
        }
    }
    CheckSoundFile(loader.Root(), MapMusicClip, errors);
    if (auto text = loader.LoadTextNow(MapConfig::Address, errors)) {
        if (auto map = MapConfig::Load(*text, MapConfig::Address, errors)) {
            // The logos are checked before the map is moved into the content, because the
            // moved-from map could no longer be relied on.
            for (std::size_t i = 0; i < map->trucks.size(); ++i) {
                CheckArtFile(loader.Root(), map->trucks[i].logo, MapConfig::Address,
                             "trucks[" + std::to_string(i) + "].logo", errors);
            }
            CheckArtFile(loader.Root(), map->adventureLogo, MapConfig::Address, "adventureLogo", errors);
            content._map = std::move(*map);
        }
    }
    if (auto text = loader.LoadTextNow("assistants.json", errors)) {
        if (auto assistants = LoadAssistantsConfig(*text, "assistants.json", errors)) {
            content._assistants = *assistants;
        }
    }
    if (auto text = loader.LoadTextNow(RavavudOzivizsOffer::Upgrades::Address, errors)) {
        if (auto burgers =
                RavavudOzivizsOffer::Upgrades::Load(*text, RavavudOzivizsOffer::Upgrades::Address, errors)) {
            content._burgerOffer = std::move(*burgers);
        }
    }
    if (auto text = loader.LoadTextNow(AdsConfig::Address, errors)) {
        if (auto ads = AdsConfig::Load(*text, AdsConfig::Address, errors)) {
            content._ads = *ads;
        }
    }
    for (const auto& name : JsonNames(loader.Root() / "skeletons")) {
        const std::string address = "skeletons/" + name + ".json";
        // Each skeleton collects its faults in a list of its own, which is appended below even
        // after a successful parse, because the art check may have added to it. Until then they
        // are not part of the count that Load compares.
        Engine::ContentErrors skeletonErrors("Skeleton");
        if (auto text = loader.LoadTextNow(address, skeletonErrors)) {
            if (auto data = Engine::SkeletonData::Parse(*text, address, skeletonErrors)) {
                CheckSkeletonArt(*data, loader.Root(), address, skeletonErrors);
                content._skeletons[name] = data;
            }
        }
        errors.Append(skeletonErrors);
    }
    for (const auto& name : JsonNames(loader.Root() / "animators")) {
        const std::string address = "animators/" + name + ".json";
        Engine::ContentErrors animatorErrors("Animator");
        if (auto text = loader.LoadTextNow(address, animatorErrors)) {
            if (auto controller = Engine::AnimatorController::Parse(*text, address, animatorErrors)) {
                content._animators[name] = controller;
            }
        }
        errors.Append(animatorErrors);
    }
    // Must come before the shop block, which asks the content for the shop's layout.
    content.LoadTextsAndLayouts(loader, errors);
    content._daily = LoadDailyContent(loader, errors);
    content._tutorials = LoadTutorialContent(loader, errors);
    Engine::ContentErrors tableErrors("Localization");
    // The list of required keys grows in steps: the game's own first, then those named by the
    // products, the daily content and the tutorials. CheckTextTables has to wait until all of them
    // are in.
    auto textKeys = GameTextKeys(Nixa::Localization::ShippedLanguages(loader));
    if (auto text = loader.LoadTextNow(Shop::ProductListAddress, errors)) {
        if (auto list = Shop::LoadProductList(*text, std::string(Shop::ProductListAddress), errors)) {
            for (auto& key : list->TextKeys()) {
                textKeys.push_back({std::move(key), false});
            }
            // If the layout failed to load, its fault has already been reported, and the cards are
            // not compared with the products.
            if (const UiLayout* shop = content.Layout(Views::ShopLayout)) {
                Views::CheckShopCards(*shop, *list, "layouts/shop.json", errors);
            }
            // The text itself is kept, not the parsed list, so that NewProductList can make a
            // fresh list on each call. It is stored only after it has parsed without failing.
            content._productCatalogue = std::move(*text);
        }
    }
    for (auto& key : content._daily.TextKeys()) {
        textKeys.push_back({std::move(key), false});
    }
    for (auto& key : content._tutorials.TextKeys()) {
        textKeys.push_back({std::move(key), false});
    }
    Nixa::Localization::CheckTextTables(loader, textKeys, tableErrors);
    errors.Append(tableErrors);
    for (int restNum : numbers) {
        if (auto restaurant = LoadRestaurant(loader, restNum, errors)) {
            // The adventure has extra demands on the one restaurant it uses. They are checked
            // here, before the restaurant is moved into the map.
            if (restNum == Adventure::Restaurant) {
                CheckAdventureRestaurant(restaurant->config, restaurant->address, errors);
            }
            content._restaurants.emplace(restNum, std::move(*restaurant));
        }
    }
    // Runs after the restaurant loop because it looks levels up in the map filled there. The
    // lookup gives null for a restaurant that has no file or did not load.
    CheckTutorialLevels(
        content._tutorials,
        [&](int restNum) -> const RestarauntConfig* {
            const auto it = content._restaurants.find(restNum);
            return it == content._restaurants.end() ? nullptr : &it->second.config;
        },
        errors);
    // A single fault anywhere above makes the whole load fail, so content that is returned passed
    // every check made here.
    if (errors.Size() != before) {
        return std::nullopt;
    }
    return content;
}

// An empty path stands for the default content root. Null is returned on failure, with the causes
// in errors.
std::shared_ptr<const GameContent> GameContent::LoadShared(const std::filesystem::path& contentRoot,
                                                           Engine::ContentErrors& errors) {
    const Engine::ContentLoader loader(contentRoot.empty() ? Engine::ContentLoader::DefaultContentRoot()
                                                           : contentRoot);
    auto content = Load(loader, errors);
    if (!content) {
        return nullptr;
    }
    return std::make_shared<const GameContent>(std::move(*content));
}

// Parses the stored text anew each time, so every caller gets a list of its own and may change it
// without affecting others.
Shop::ProductList GameContent::NewProductList() const {
    Engine::ContentErrors errors;
    auto list = Shop::LoadProductList(_productCatalogue, std::string(Shop::ProductListAddress), errors);
    if (!list) {
        // Load checked this very text; only content built without Load gets here.
        throw std::logic_error("GameContent: no shop catalogue was loaded\n" + errors.ToString());
    }
    return std::move(*list);
}

// The result shares ownership, so a skeleton may be held on to after the content is gone. The
// animators work the same way.
std::shared_ptr<const Engine::SkeletonData> GameContent::Skeleton(const std::string& name) const {
    auto it = _skeletons.find(name);
    return it == _skeletons.end() ? nullptr : it->second;
}

std::shared_ptr<const Engine::AnimatorController> GameContent::Animator(const std::string& name) const {
    auto it = _animators.find(name);
    return it == _animators.end() ? nullptr : it->second;
}

// Unlike the shared pointers above, this points into the content and is valid only while the
// content lives. The same goes for Restaurant.
const UiLayout* GameContent::Layout(const std::string& name) const {
    auto it = _layouts.find(name);
    return it == _layouts.end() ? nullptr : &it->second;
}

const RestaurantContent* GameContent::Restaurant(int restNum) const {
    auto it = _restaurants.find(restNum);
    return it == _restaurants.end() ? nullptr : &it->second;
}

// Runs the full load for its errors alone and drops the content, so an empty result means that it
// would load. The path is passed on as given: unlike LoadShared, an empty one is not replaced by
// the default root.
Engine::ContentErrors ValidateContent(const std::filesystem::path& contentRoot) {
    Engine::ContentErrors errors;
    Engine::ContentLoader loader(contentRoot);
    GameContent::Load(loader, errors);
    return errors;
}

}  // namespace Zuzuvidi
