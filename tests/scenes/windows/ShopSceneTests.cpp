// The map's shop as a player meets it: the map's button and the tabs, a booster pack bought with Sugar, the
// not-enough window that leads back to the currency page, the lock over a pack that is not open yet, and a
// real-money pack that only says it cannot be bought here.

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "meta/shop/ShopWindow.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/windows/MapWindowsFixture.h"
#include "services/localization/LocalizationManager.h"

namespace {

using namespace Zuzuvidi;
using WindowsTest::MapWindowsFixture;

const std::string BoosterCard = "Panel/Pages/Boosters/booster_instantcooking_3/";

struct ShopSceneFixture : MapWindowsFixture {
    explicit ShopSceneFixture(int levelFromOne = 13) : MapWindowsFixture(levelFromOne) { Open(); }

    UI::ShopWindow& Shop() { return session->World().ActiveScene().GetContainer().Get<UI::ShopWindow>(); }
    ResourceStorage& Wallet() { return session->World().ProjectContainer().Get<ResourceStorage>(); }
    Engine::GameObject& Object(const std::string& path) {
        auto* object = session->World().ActiveScene().FindObject("MapUI/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    void OpenFromMap() {
        Tap(Object("ShopButton"));
        session->Advance(0.3);
    }
};

TEST(ShopScene, TheMapButtonOpensTheSetsPageAndEachTabShowsItsOwnPage) {
    ShopSceneFixture f;
    f.OpenFromMap();
    ASSERT_EQ(f.Top(), "ShopWindow");
    EXPECT_EQ(f.Shop().CurrentPage(), UI::ShopWindow::SetsPage);
    EXPECT_TRUE(f.analytics.Has("event: screenview_shop_sets"));
    f.Press("ShopWindow", "Panel/Tabs/Currency");
    EXPECT_EQ(f.Shop().CurrentPage(), UI::ShopWindow::CurrencyPage);
    EXPECT_TRUE(f.Object("ShopWindow/Panel/Pages/Currency").ActiveSelf());
    EXPECT_FALSE(f.Object("ShopWindow/Panel/Pages/Sets").ActiveSelf());
    EXPECT_TRUE(f.analytics.Has("event: screenview_shop_berries"));
    f.Press("ShopWindow", "HideButton");
    EXPECT_EQ(f.Top(), "none");
}

TEST(ShopScene, ABoosterPackIsBoughtWithSugarAndWithoutEnoughTheNotEnoughWindowLeadsToTheCurrencyPage) {
    ShopSceneFixture f;
    f.Wallet().AddResource(Resource::Sugar, 45);
    const int before = f.session->Progress().GetBoosterCount(Boosters::InstantCooking);
    f.OpenFromMap();
    f.Press("ShopWindow", "Panel/Tabs/Boosters");
    EXPECT_FALSE(f.Object("ShopWindow/" + BoosterCard + "Lock").ActiveSelf());
    EXPECT_EQ(f.Object("ShopWindow/" + BoosterCard + "Count").GetComponent<Engine::Text>()->GetText(), "3");

    f.Press("ShopWindow", BoosterCard + "Buy");
    EXPECT_EQ(f.session->Progress().GetBoosterCount(Boosters::InstantCooking), before + 3);
    EXPECT_EQ(f.Wallet().GetResource(Resource::Sugar), 5);
    EXPECT_EQ(f.analytics.Count("design: buy:ingamecurrency:instant_cooking1"), 1);

    f.Press("ShopWindow", BoosterCard + "Buy");
    EXPECT_EQ(f.Top(), "NotEnoughPopup");
    EXPECT_EQ(f.session->Progress().GetBoosterCount(Boosters::InstantCooking), before + 3);
    EXPECT_EQ(f.Wallet().GetResource(Resource::Sugar), 5);
    // The tap is reported whether or not it bought anything.
    EXPECT_EQ(f.analytics.Count("design: buy:ingamecurrency:instant_cooking1"), 2);

    f.Press("NotEnoughPopup", "Shop");
    EXPECT_EQ(f.Top(), "ShopWindow");
    EXPECT_EQ(f.Shop().CurrentPage(), UI::ShopWindow::CurrencyPage);
}

TEST(ShopScene, APackNotOpenYetIsCoveredByItsLockWhichTakesTheTap) {
    ShopSceneFixture f(1);
    f.Wallet().AddResource(Resource::Sugar, 100);
    f.OpenFromMap();
    f.Press("ShopWindow", "Panel/Tabs/Boosters");
    const std::string card = "ShopWindow/Panel/Pages/Boosters/booster_autodelivery_3/";
    ASSERT_TRUE(f.Object(card + "Lock").ActiveSelf());
    EXPECT_EQ(f.Object(card + "Lock/Text").GetComponent<Engine::Text>()->GetText(), "After level 10");
    // The cake is offered in every level, so its pack never locks.
    EXPECT_FALSE(f.Object("ShopWindow/Panel/Pages/Boosters/booster_cake_1/Lock").ActiveSelf());

    f.Press("ShopWindow", "Panel/Pages/Boosters/booster_autodelivery_3/Buy");
    EXPECT_EQ(f.Wallet().GetResource(Resource::Sugar), 100);
    EXPECT_EQ(f.Top(), "ShopWindow");
}

TEST(ShopScene, ARealMoneyPackShowsItsPriceAndATapOnlySaysItCannotBeBoughtHere) {
    ShopSceneFixture f;
    f.OpenFromMap();
    const std::string card = "Panel/Pages/Sets/megapack_starter/";
    EXPECT_EQ(f.Object("ShopWindow/" + card + "Buy/Price").GetComponent<Engine::Text>()->GetText(), "$4.99");
    EXPECT_FALSE(f.Object("ShopWindow/" + card + "Free").ActiveSelf());
    const int berries = f.Wallet().GetResource(Resource::Glimbleberry);
    const int cakes = f.session->Progress().GetBoosterCount(Boosters::Cake);

    f.Press("ShopWindow", card + "Buy");
    EXPECT_EQ(f.Top(), "ShopNoticeWindow");
    EXPECT_EQ(f.Wallet().GetResource(Resource::Glimbleberry), berries);
    EXPECT_EQ(f.session->Progress().GetBoosterCount(Boosters::Cake), cakes);
}

}  // namespace

namespace {

const std::string QuickAdCard = "Panel/Pages/Currency/ad_berries_quick/";

TEST(ShopScene, AnAdvertPackCollectsItsAdvertThenGrantsOnTheNextTapAndCountsItsCoolDown) {
    ShopSceneFixture f;
    f.OpenFromMap();
    f.Press("ShopWindow", "Panel/Tabs/Currency");
    const int berries = f.Wallet().GetResource(Resource::Glimbleberry);
    auto text = [&f](const std::string& part) {
        return f.Object("ShopWindow/" + QuickAdCard + part).GetComponent<Engine::Text>()->GetText();
    };
    EXPECT_EQ(text("Bar/Text"), f.session->Localization().GetString("ui_watch"));

    f.Press("ShopWindow", QuickAdCard + "Buy");
    EXPECT_EQ(f.ads.shown, 1);
    EXPECT_EQ(text("Timer"), f.session->Localization().GetString("ui_gift"));
    EXPECT_FALSE(f.Object("ShopWindow/" + QuickAdCard + "Bar").ActiveSelf());
    // One advert counted towards the packs that need several too.
    EXPECT_EQ(f.session->Progress().GetRewardProductInfo("ad_berries").AdsLeft, 2);

    f.session->Advance(3.0);  // the advert button's pause on taps
    f.Press("ShopWindow", QuickAdCard + "Buy");
    EXPECT_EQ(f.ads.shown, 1);
    EXPECT_EQ(f.Wallet().GetResource(Resource::Glimbleberry), berries + 100);
    EXPECT_EQ(text("Timer"), "00:30:00");
}

TEST(ShopScene, APackAvailableAgainLightsTheMapButtonUntilTheCurrencyPageIsSeen) {
    ShopSceneFixture f;
    auto& info = f.session->Progress().GetRewardProductInfo("ad_berries_quick");
    info.Price = 1;
    info.AdsLeft = 1;
    info.Seconds = 1800;
    info.IsInited = true;
    info.LastGetTime = f.clock.Now().AddMinutes(-40);
    f.Open();  // the map again, as after a level
    EXPECT_TRUE(f.Object("ShopButton/Notify").ActiveSelf());

    f.OpenFromMap();
    f.Press("ShopWindow", "Panel/Tabs/Currency");
    EXPECT_FALSE(f.Object("ShopWindow/Panel/Tabs/Currency/Notify").ActiveSelf());
    EXPECT_TRUE(f.Object("ShopWindow/" + QuickAdCard + "Notify").ActiveSelf());
    f.Press("ShopWindow", "HideButton");
    EXPECT_FALSE(f.Object("ShopButton/Notify").ActiveSelf());
}

}  // namespace

namespace {

TEST(ShopScene, ABoosterBoughtFromTheBriefingCanBeChosenThereOnceTheShopCloses) {
    ShopSceneFixture f;
    f.session->Store().SetInt("BonusMoneyCount", 0);
    f.Wallet().AddResource(Resource::Sugar, 45);
    f.ShowBriefing(12);
    f.Press("BriefingWindow", "Panel/Boosters/BonusMoney");
    ASSERT_EQ(f.Top(), "ShopWindow");
    f.Press("ShopWindow", "Panel/Pages/Boosters/booster_bonusmoney_3/Buy");
    f.Press("ShopWindow", "HideButton");
    ASSERT_EQ(f.Top(), "BriefingWindow");
    EXPECT_FALSE(f.Object("BriefingWindow/Panel/Boosters/BonusMoney/Buy").ActiveSelf());
    f.Press("BriefingWindow", "Panel/Boosters/BonusMoney");
    EXPECT_TRUE(f.Booster(2).IsActive());
    EXPECT_EQ(f.Top(), "BriefingWindow");
}

}  // namespace

namespace {

TEST(ShopScene, WithoutANetworkAnAdvertPackSaysSoInsteadOfIgnoringTheTap) {
    ShopSceneFixture f;
    f.ads.online = false;
    f.ads.ready = false;
    f.OpenFromMap();
    f.Press("ShopWindow", "Panel/Tabs/Currency");
    f.Press("ShopWindow", QuickAdCard + "Buy");
    EXPECT_EQ(f.Top(), "RewardedAdErrorWindow");
    EXPECT_EQ(f.ads.shown, 0);
    EXPECT_EQ(f.session->Progress().GetRewardProductInfo("ad_berries_quick").AdsLeft, 1);
}

}  // namespace
