/*
 * Builds the map scene's windows from their layouts, connects their fields to widgets found by
 * path, and binds most of them in the container. The caller gets back pointers to the briefing,
 * the refill popup and the settings. Some steps depend on earlier ones: the shop takes the
 * not-enough window, and the privacy and languages windows hang on the settings window. Two
 * further helpers put the lives view and the settings button on widgets of a layout that the
 * caller has already built.
 */
#include "scenes/MapWindowsBuilder.h"

#include <stdexcept>
#include <string>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/boosters/BaseBooster.h"
#include "level/config/LevelConfig.h"
#include "meta/lives/LivesView.h"
#include "meta/lives/RefillLivesPopup.h"
#include "meta/windows/BoosterButton.h"
#include "meta/windows/BriefingWindow.h"
#include "meta/windows/NotEnoughPopup.h"
#include "meta/windows/PrivacyWindow.h"
#include "meta/windows/RewardedAdErrorWindow.h"
#include "meta/windows/SettingsPopup.h"
#include "meta/windows/Switcher.h"
#include "meta/windows/WindowLayout.h"
#include "scenes/GameContent.h"
#include "scenes/PrivacyWindowBuilder.h"
#include "scenes/ShopBuilder.h"
#include "scenes/UpgradeShopBuilder.h"
#include "scenes/WindowBuilding.h"
#include "scenes/views/LevelUiNeeds.h"
#include "services/consent/PrivacyPolicyButton.h"
#include "services/consent/PrivacyPolicyHelper.h"
#include "services/localization/LanguageToggle.h"
#include "services/localization/LocalizationManager.h"
#include "services/ui/UiLayout.h"

namespace Zuzuvidi {
namespace {

// The price of one life.
constexpr int LifePriceInSugar = 10;

// Where each pre-game booster unlocks: restaurant 1 before this level (from 1), and the level index of the
// later restaurants at which it is locked (none: -1).
struct BoosterPlace {
    // Used three ways: as the widget's name under "Boosters/", as the key that picks the booster
    // class, and as the end of the icon's sprite address. Renaming it means changing the layout,
    // the art and the branches below together.
    const char* widget;
    int unlockLevel;
    // Counted from 0, so 0 is a real lock on the first level; a negative value means no lock.
    int lockedAtIndex;
};
// The order of the rows is the order of the buttons in the briefing's list.
constexpr BoosterPlace BoosterPlaces[] = {
    {"InstantCooking", 4, -1}, {"BurnProtection", 6, -1}, {"BonusMoney", 8, -1}, {"AutoDelivery", 10, -1}};

// Adds the given booster class to the object and returns it as its base, so TBooster must derive
// from BaseBooster.
template <typename TBooster>
BaseBooster& AddBooster(Engine::GameObject& object) {
    return object.AddComponent<TBooster>();
}

// Builds the window shown before a level starts, with its goal texts and booster buttons. The
// widget set is local and serves only for lookups; what the window needs later is kept as pointers
// or inside its callbacks.
UI::BriefingWindow& BuildBriefing(Engine::Scene& scene, Engine::GameObject& canvasObject,
                                  const GameContent& content) {
    UiWidgets w;
    auto& briefing = UI::BuildWindow<UI::BriefingWindow>(
        scene, canvasObject, RequiredWindowLayout(content, "briefing"), content.Texts(), "BriefingWindow", w);
    const std::string panel = "BriefingWindow/Panel/";
    briefing._headerText = &w.Text(panel + "Header");
    briefing._bannerImage = &w.Image(panel + "Banner");
    // Both entries name the same sprite, so the banner looks the same whichever one is used.
    briefing._banners = {"ui/start/start_panel", "ui/start/start_panel"};
    briefing._cook = &w.Object(panel + "Cook");
    // The callback holds its own copy of the map value, so it does not depend on the content
    // object when it is called later.
    briefing.logoOf = [map = content.Map()](int restNum) { return map.Logo(restNum); };
    briefing._villain = &w.Object(panel + "Villain");
    briefing._playButton = &w.Button(panel + "Play");
    briefing.upgradebutton = &w.Object(panel + "Upgrade");
    // The restaurant is passed as a function, not a number, because at build time the briefing has
    // not been opened for a level yet.
    OpenUpgradeShopOnClick(w.Button(panel + "Upgrade"), [&briefing] { return briefing.RestNum(); });
    Engine::Image* goalIcon = &w.Image(panel + "GoalIcon");
    Engine::Text* goalText = &w.Text(panel + "Goal");
    Engine::Image* bonusIcon = &w.Image(panel + "BonusIcon");
    Engine::Text* bonusText = &w.Text(panel + "Bonus");
    // Localization must already be bound in the container when the briefing is built. It and the
    // four widgets above are held as pointers because the callback below captures by value: a
    // captured reference would copy the object itself.
    auto* localization = &scene.GetContainer().Get<Nixa::Localization::LocalizationManager>();
    // Fills the goal and bonus rows for a level. It can run again for another level, so it sets
    // the text and the icon's visibility both with and without a bonus.
    briefing.showGoals = [=](const LevelConfig& level) {
        goalIcon->SetSprite("ui/hud/goal_" + std::string(EnumName(level.LevelGoal())));
        std::string goal =
            localization->GetCountString(Views::GoalKey(level.LevelGoal()), level.LevelTarget());
        // A time of 0 or less means no limit, and the goal text stays as it is. With a target of
        // 20 and a time of 90, the text for 20 is made first, then placed with the text for 90
        // into the timed phrase. The cast drops any fraction, so 90.5 is shown as 90.
        if (level.LevelTime() > 0) {
            goal = localization->Format(
                Views::TimedGoalKey,
                {goal, localization->GetCountString(Views::TimeLimitKey,
                                                    static_cast<long long>(level.LevelTime()))});
        }
        goalText->SetText(goal);
        const bool bonus = level.LevelBonusGoal() != LevelBonusGoals::None;
        bonusIcon->GetGameObject().SetActive(bonus);
        // Without a bonus the icon is only hidden: asking for a sprite would build an address from
        // the name None. The text row stays and says that there is no bonus.
        if (bonus) {
            bonusIcon->SetSprite("ui/hud/bonus_" + std::string(EnumName(level.LevelBonusGoal())));
        }
        bonusText->SetText(bonus ? localization->GetString(Views::BonusKey(level.LevelBonusGoal()))
                                 : localization->GetString("briefing_no_bonus"));
    };
    for (const BoosterPlace& place : BoosterPlaces) {
        const std::string path = panel + "Boosters/" + place.widget;
        auto& object = w.Object(path);
        const std::string name = place.widget;
        // Chooses the booster's class by the widget name. The last branch takes every name not
        // matched before it, so a new row in the table needs a branch of its own or it becomes an
        // AutoDeliveryBooster.
        if (name == "InstantCooking") {
            AddBooster<InstantCookingBooster>(object);
        } else if (name == "BurnProtection") {
            AddBooster<BurnProtectionBooster>(object);
        } else if (name == "BonusMoney") {
            AddBooster<BonusMoneyBooster>(object);
        } else {
            AddBooster<AutoDeliveryBooster>(object);
        }
        // The button goes on the same object as the booster just added, which keeps the pair
        // together.
        auto& button = object.AddComponent<UI::BoosterButton>();
        button._levelNum = place.unlockLevel;
        // With -1 the flag is false and the index below carries no level; with 2 the flag would be
        // true and the index 2.
        button._lockOnSpecificLevel = place.lockedAtIndex >= 0;
        button._levelNumLock = place.lockedAtIndex;
        button.button = &w.Button(path);
        button._backImage = &w.Image(path);
        button._iconImage = &w.Image(path + "/Icon");
        button._backSprites = {"ui/common/button_round", "ui/common/button_orange", "ui/common/button_green"};
        // For the first row this gives "ui/hud/booster_InstantCooking", followed by the lock.
        button._iconSprites = {"ui/hud/booster_" + name, "ui/common/lock"};
        button._counter = &w.Object(path + "/Counter");
        button._counterText = &w.Text(path + "/Counter/Count");
        button._buyIcon = &w.Object(path + "/Buy");
        button._checkIcon = &w.Object(path + "/Check");
        button._unlockAfterText = &w.Text(path + "/Unlock");
        briefing._boosterButtons.push_back(&button);
    }
    return briefing;
}

// The first start's privacy window, opened over the settings window by its Privacy button so the player can
// change the choice.
void BuildPrivacyWindow(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                        Engine::GameObject& button) {
    // The same "consent" layout as on the first start, built here into a widget set of its own, so
    // its paths do not mix with those of the settings.
    const auto widgets =
        BuildUiLayout(scene, canvasObject, RequiredWindowLayout(content, "consent"), content.Texts());
    // The first start's backdrop is opaque (nothing is behind it); over the map the window dims the map as
    // the settings window under it does.
    const UiWidgetLayout* settingsBackdrop =
        FindWidget(RequiredWindowLayout(content, "settings"), "SettingsPopup");
    // The colour is read from the settings layout, so a change of its dimming carries over to this
    // window. If the root widget or its image is absent, the consent layout keeps its own colour.
    if (settingsBackdrop != nullptr && settingsBackdrop->image) {
        widgets.Image(PrivacyWindowRoot).SetColor(settingsBackdrop->image->color);
    }
    // The helper comes first because the window is created on the helper's object and is given the
    // helper.
    auto& helper = AttachPrivacyPolicyHelper(widgets);
    UI::AddWindow<UI::PrivacyWindow>(helper.GetGameObject(), helper);
    // Hidden until the player asks for it; the component added next gives the button the helper to
    // work with.
    helper.GetGameObject().SetActive(false);
    button.AddComponent<PrivacyPolicyButton>(&helper);
}

}  // namespace

// Builds the windows in an order that matters: later ones take references to earlier ones, and the
// ad error window comes after those that may need it. The set w is reused, so each window's
// widgets are read before the next build.
MapWindows BuildMapWindows(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                           bool sounds, bool quitPrompt) {
    auto& container = scene.GetContainer();
    const TextTable& texts = content.Texts();
    MapWindows built;
    UiWidgets w;

    built.briefing = &BuildBriefing(scene, canvasObject, content);
    container.Bind<IBriefingWindow>(*built.briefing);
    container.Bind(*built.briefing);

    built.refill = &UI::BuildWindow<UI::RefillLivesPopup>(
        scene, canvasObject, RequiredWindowLayout(content, "refill"), texts, "RefillLivesPopup", w);
    auto& refill = *built.refill;
    // The price is set per resource, here 10 sugar for a life.
    refill._lifePrice.SetValue(Resource::Sugar, LifePriceInSugar);
    refill._cancelButton = &w.Button("RefillLivesPopup/Panel/Cancel");
    refill._buyForSugarBtn = &w.Button("RefillLivesPopup/Panel/BuyForSugar");
    refill._buyForAdsBtn = &w.Button("RefillLivesPopup/Panel/BuyForAd");
    refill._descriptionText = &w.Text("RefillLivesPopup/Panel/Description");
    refill._livesCountText = &w.Text("RefillLivesPopup/Panel/Heart/Count");
    refill._timer = &w.Text("RefillLivesPopup/Panel/Timer");
    refill._priceText = &w.Text("RefillLivesPopup/Panel/BuyForSugar/Price");
    container.Bind<IRefillLivesPopup>(refill);
    container.Bind(refill);

    // Built before the shop, which receives it as an argument.
    auto& notEnough = UI::BuildWindow<UI::NotEnoughPopup>(
        scene, canvasObject, RequiredWindowLayout(content, "notenough"), texts, "NotEnoughPopup", w);
    notEnough._shopButton = &w.Button("NotEnoughPopup/Panel/Shop");
    notEnough._cancelButton = &w.Button("NotEnoughPopup/Panel/HideButton");
    container.Bind(notEnough);
    // The shop, where the booster buttons and the not-enough window send the player.
    BuildShop(scene, canvasObject, content, notEnough, sounds);

    built.settings = &UI::BuildWindow<UI::SettingsPopup>(
        scene, canvasObject, RequiredWindowLayout(content, "settings"), texts, "SettingsPopup", w);
    auto& settings = *built.settings;
    settings.soundSwitcher = &MakeSwitcher(w, "SettingsPopup/Panel/Sound");
    settings.musicSwitcher = &MakeSwitcher(w, "SettingsPopup/Panel/Music");
    settings.slowGameSwitcher = &MakeSwitcher(w, "SettingsPopup/Panel/SlowGame");
    settings.dishShapesSwitcher = &MakeSwitcher(w, "SettingsPopup/Panel/DishShapes");
    settings.largerTextSwitcher = &MakeSwitcher(w, "SettingsPopup/Panel/LargerText");
    settings.languagesButton = &w.Button("SettingsPopup/Panel/Languages");
    container.Bind(settings);
    // The Privacy button's object is looked up while w still serves the settings window, before
    // the languages window is built with it.
    BuildPrivacyWindow(scene, canvasObject, content, w.Object("SettingsPopup/Panel/Privacy"));
    // A plain BaseWindow with no class of its own. It is not bound in the container; the settings
    // window reaches it through languagesPopup.
    auto& languages = UI::BuildWindow<UI::BaseWindow>(
        scene, canvasObject, RequiredWindowLayout(content, "languages"), texts, "LanguagesPopup", w);
    settings.languagesPopup = &languages;
    // The group must exist before the loop, where each toggle joins it.
    auto& group = w.Object("LanguagesPopup/Panel").AddComponent<Engine::ToggleGroup>();
    for (Engine::SystemLanguage language :
         {Engine::SystemLanguage::English, Engine::SystemLanguage::German, Engine::SystemLanguage::Russian,
          Engine::SystemLanguage::Spanish}) {
        // The widget's name must equal what SystemLanguageName returns. To offer another language,
        // add it to the list above and give the layout a widget of that name with a "Check" child.
        const std::string path = "LanguagesPopup/Panel/" + std::string(Engine::SystemLanguageName(language));
        auto& object = w.Object(path);
        object.AddComponent<Engine::Toggle>().SetGroup(&group);
        settings.languagesToggles.push_back(
            &object.AddComponent<LanguageToggle>(language, &w.Object(path + "/Check")));
    }

    // Last, so it opens above whichever window asked for an ad.
    auto& adError = UI::BuildWindow<UI::RewardedAdErrorWindow>(
        scene, canvasObject, RequiredWindowLayout(content, "aderror"), texts, "RewardedAdErrorWindow", w);
    container.Bind(adError);

    // The windows are complete at this point; without the prompt, the canvas gets no ExitDetector.
    if (!quitPrompt) {
        return built;
    }
    // The quit prompt is a plain object over everything, not a window: the back key's answer on the map.
    const auto quit = BuildUiLayout(scene, canvasObject, RequiredWindowLayout(content, "quit"), texts);
    // Its own canvas lets the prompt be sorted apart from the rest of the map's canvas. The order
    // set below is one under SortingBase, the number windows are sorted from.
    quit.Object("QuitPrompt").AddComponent<Engine::Canvas>().SetOverrideSorting(true);
    quit.Object("QuitPrompt")
        .GetComponent<Engine::Canvas>()
        ->SetSortingOrder(UI::BaseWindow::SortingBase - 1);
    // Placed on the canvas object and not on the prompt, so it does not depend on the prompt being
    // active.
    auto& detector = canvasObject.AddComponent<UI::ExitDetector>();
    detector.confirmationPopup = &quit.Object("QuitPrompt");
    detector.yesButton = &quit.Button("QuitPrompt/Panel/Yes");
    detector.noButton = &quit.Button("QuitPrompt/Panel/No");
    return built;
}

// The widget at the path must itself be a button and have the children read here: for a path
// "Lives" these are "Lives/Heart/Count" and "Lives/Timer". The view is bound by interface and by
// class, so either lookup finds it.
UI::LivesView& AttachLivesView(const UiWidgets& widgets, const std::string& path,
                               Engine::Container& container) {
    auto& lives = widgets.Object(path).AddComponent<UI::LivesView>();
    lives._livesText = &widgets.Text(path + "/Heart/Count");
    lives._timeText = &widgets.Text(path + "/Timer");
    lives._openRefillLivesBtn = &widgets.Button(path);
    container.Bind<ILivesView>(lives);
    container.Bind(lives);
    return lives;
}

// Unlike the lives view, the button is not bound in the container; the caller gets it only as the
// returned reference.
UI::SettingsBtn& AttachSettingsButton(const UiWidgets& widgets, const std::string& path) {
    auto& button = widgets.Object(path).AddComponent<UI::SettingsBtn>();
    button.button = &widgets.Button(path);
    // The gear stays on the button while windows are open over the map.
    button._isDoubleBtn = false;
    button._image = &widgets.Object(path + "/Icon");
    return button;
}

}  // namespace Zuzuvidi
