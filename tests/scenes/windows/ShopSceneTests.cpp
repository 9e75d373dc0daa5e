// The map's shop as a player meets it: the map's button and the tabs, a booster pack bought with Sugar, the
// not-enough window that leads back to the currency page, the lock over a pack that is not open yet, and a
// real-money pack that only says it cannot be bought here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/shop/ShopWindow.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/bot/MapRun.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/windows/MapWindowsFixture.h"
#include "services/localization/LocalizationManager.h"

namespace {

using namespace Zuzuvidi;
using WindowsTest::MapWindowsFixture;

// Relative to ShopWindow and ending in a slash: Press takes the window's name separately, while
// Object needs "ShopWindow/" put in front.
const std::string BoosterCard = "Panel/Pages/Boosters/booster_instantcooking_3/";

// The constructor already opens the map, so what a test writes to the store or wallet afterwards
// meets a scene that is built. A test that needs the map to start from its values calls Open
// again.
struct ShopSceneFixture : MapWindowsFixture {
    explicit ShopSceneFixture(int levelFromOne = 13) : MapWindowsFixture(levelFromOne) { Open(); }

    UI::ShopWindow& Shop() { return session->World().ActiveScene().GetContainer().Get<UI::ShopWindow>(); }
    ResourceStorage& Wallet() { return session->World().ProjectContainer().Get<ResourceStorage>(); }
    // Looks the object up anew in the active scene, with the path taken from MapUI. The check is
    // EXPECT because gtest's fatal ASSERT cannot be used in a function that returns a value; the
    // message names the path that was not found.
    Engine::GameObject& Object(const std::string& path) {
        auto* object = session->World().ActiveScene().FindObject("MapUI/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // Goes through the map's own button, so the shop opens on the page the button chooses; the 0.3
    // s lets the window come up before the next tap.
    void OpenFromMap() {
        Tap(Object("ShopButton"));
        session->Advance(0.3);
    }
    std::string TextOf(const std::string& path) {
        return Object(path).GetComponent<Engine::Text>()->GetText();
    }
};

// Only the tab of the page shown wears the selected look.
std::vector<std::string> SelectedTabs(ShopSceneFixture& f) {
    std::vector<std::string> selected;
    for (const char* tab : {"Sets", "Boosters", "Currency"}) {
        if (f.Object(std::string("ShopWindow/Panel/Tabs/") + tab + "/Selected").ActiveSelf()) {
            selected.emplace_back(tab);
        }
    }
    return selected;
}

TEST(ShopScene, TheMapButtonOpensTheSetsPageAndEachTabShowsItsOwnPage) {
    ShopSceneFixture f;
    f.OpenFromMap();
    ASSERT_EQ(f.Top(), "ShopWindow");
    EXPECT_EQ(f.Shop().CurrentPage(), UI::ShopWindow::SetsPage);
    EXPECT_EQ(SelectedTabs(f), std::vector<std::string>{"Sets"});
    EXPECT_TRUE(f.analytics.Has("event: screenview_shop_sets"));
    f.Press("ShopWindow", "Panel/Tabs/Currency");
    EXPECT_EQ(f.Shop().CurrentPage(), UI::ShopWindow::CurrencyPage);
    EXPECT_EQ(SelectedTabs(f), std::vector<std::string>{"Currency"});
    // The page objects are checked as well as CurrentPage, so a shop that updates its number but
    // leaves the old page showing would fail.
    EXPECT_TRUE(f.Object("ShopWindow/Panel/Pages/Currency").ActiveSelf());
    EXPECT_FALSE(f.Object("ShopWindow/Panel/Pages/Sets").ActiveSelf());
    EXPECT_TRUE(f.analytics.Has("event: screenview_shop_berries"));
    f.Press("ShopWindow", "HideButton");
    EXPECT_EQ(f.Top(), "none");
}

TEST(ShopScene, ABoosterPackIsBoughtWithSugarAndWithoutEnoughTheNotEnoughWindowLeadsToTheCurrencyPage) {
    ShopSceneFixture f;
    // A pack costs 40 Sugar, so 45 pays for one and leaves 5. The second tap on the same button
    // then fails for want of Sugar, with no further setup.
    f.Wallet().AddResource(Resource::Sugar, 45);
    const int before = f.session->Progress().GetBoosterCount(Boosters::InstantCooking);
    f.OpenFromMap();
    f.Press("ShopWindow", "Panel/Tabs/Boosters");
    EXPECT_FALSE(f.Object("ShopWindow/" + BoosterCard + "Lock").ActiveSelf());
    EXPECT_EQ(f.Object("ShopWindow/" + BoosterCard + "Count").GetComponent<Engine::Text>()->GetText(), "+3");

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

    // The shop is still open under the popup, so its button has to switch the page as well: the
    // player was on the boosters page and lands on the currency page.
    f.Press("NotEnoughPopup", "Shop");
    EXPECT_EQ(f.Top(), "ShopWindow");
    EXPECT_EQ(f.Shop().CurrentPage(), UI::ShopWindow::CurrencyPage);
}

TEST(ShopScene, APackNotOpenYetIsCoveredByItsLockWhichTakesTheTap) {
    ShopSceneFixture f(1);
    // Enough Sugar for the purchase, so that the lock and not the price is what stops it. A failed
    // payment would also have put NotEnoughPopup on top, which the last check rules out.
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
    // Taken before the tap, so the test does not depend on what a new profile owns; equal values
    // afterwards mean the pack granted neither berries nor cakes.
    const int berries = f.Wallet().GetResource(Resource::Glimbleberry);
    const int cakes = f.session->Progress().GetBoosterCount(Boosters::Cake);

    f.Press("ShopWindow", card + "Buy");
    EXPECT_EQ(f.Top(), "ShopNoticeWindow");
    EXPECT_EQ(f.Wallet().GetResource(Resource::Glimbleberry), berries);
    EXPECT_EQ(f.session->Progress().GetBoosterCount(Boosters::Cake), cakes);
}

}  // namespace

namespace {

// Relative to ShopWindow like BoosterCard, and shared by the advert tests further down.
const std::string QuickAdCard = "Panel/Pages/Currency/ad_berries_quick/";

// The pack takes two taps. The first shows the advert and turns the card to its gift text; the
// second shows no advert, adds 100 berries and starts the 30 minute wait.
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
    // With its one advert collected the pack has no progress left to show, so the bar gives way to
    // the gift text.
    EXPECT_FALSE(f.Object("ShopWindow/" + QuickAdCard + "Bar").ActiveSelf());
    // One advert counted towards the packs that need several too.
    EXPECT_EQ(f.session->Progress().GetRewardProductInfo("ad_berries").AdsLeft, 2);

    f.session->Advance(3.0);  // the advert button's pause on taps
    f.Press("ShopWindow", QuickAdCard + "Buy");
    // Still 1: the granting tap must not cost the player another advert.
    EXPECT_EQ(f.ads.shown, 1);
    EXPECT_EQ(f.Wallet().GetResource(Resource::Glimbleberry), berries + 100);
    EXPECT_EQ(text("Timer"), "00:30:00");
}

TEST(ShopScene, APackAvailableAgainLightsTheMapButtonUntilTheCurrencyPageIsSeen) {
    ShopSceneFixture f;
    // A reference into the progress data, so the lines below edit the pack's state in place. The
    // wait is 1800 s, or 30 minutes, and the last grant lies 40 minutes back, so the pack has been
    // available for 10.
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
    // Seeing the page clears the mark on the tab, and on the map button once the shop is closed.
    // The card keeps its own mark, since the pack is still there to be taken.
    EXPECT_FALSE(f.Object("ShopWindow/Panel/Tabs/Currency/Notify").ActiveSelf());
    EXPECT_TRUE(f.Object("ShopWindow/" + QuickAdCard + "Notify").ActiveSelf());
    f.Press("ShopWindow", "HideButton");
    EXPECT_FALSE(f.Object("ShopButton/Notify").ActiveSelf());
}

}  // namespace

namespace {

TEST(ShopScene, ABoosterBoughtFromTheBriefingCanBeChosenThereOnceTheShopCloses) {
    ShopSceneFixture f;
    // With no stock, the tap in the briefing leads to the shop instead of choosing the booster;
    // the 45 Sugar then pays for the pack there.
    f.session->Store().SetInt("BonusMoneyCount", 0);
    f.Wallet().AddResource(Resource::Sugar, 45);
    f.ShowBriefing(12);
    f.Press("BriefingWindow", "Panel/Boosters/BonusMoney");
    ASSERT_EQ(f.Top(), "ShopWindow");
    f.Press("ShopWindow", "Panel/Pages/Boosters/booster_bonusmoney_3/Buy");
    f.Press("ShopWindow", "HideButton");
    ASSERT_EQ(f.Top(), "BriefingWindow");
    // The briefing stayed open under the shop, so it has to take in the new stock when it is on
    // top again. With the old count it would keep the buy mark and send the next tap back to the
    // shop.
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
    // The pack still waits for its one advert: a failed attempt must not count as a watched one.
    EXPECT_EQ(f.session->Progress().GetRewardProductInfo("ad_berries_quick").AdsLeft, 1);
}

}  // namespace

namespace {

using Engine::Vector2;

// The icons of a product's flight in the shop's layout, and where they stand.
struct ProductFlight {
    // Pointers into the scene, not owned, and usable while that scene stays loaded. They are
    // gathered once, so a test can follow the same icons before, during and after a flight.
    std::vector<Engine::RectTransform*> icons;

    ProductFlight(ShopSceneFixture& f, const std::string& product) {
        for (const auto& icon : f.Object("ShopWindow/Panel/Flights/" + product).Children()) {
            icons.push_back(icon->GetComponent<Engine::RectTransform>());
        }
        // An empty list would satisfy both "none shown" and AllAt, since all_of is true over
        // nothing, so a wrong product name has to fail here.
        EXPECT_FALSE(icons.empty()) << product;
    }
    int Shown() const {
        // ActiveSelf reads the icon's own flag and ignores its parents. That lets a test tell
        // icons that were put away from icons that are merely out of sight because the shop is
        // closed.
        return static_cast<int>(std::count_if(
            icons.begin(), icons.end(),
            [](const Engine::RectTransform* icon) { return icon->GetGameObject().ActiveSelf(); }));
    }
    bool AllAt(Vector2 point) const {
        return std::all_of(icons.begin(), icons.end(), [point](const Engine::RectTransform* icon) {
            const Vector2 at = icon->CanvasPosition();
            // Half a canvas unit of slack on each axis absorbs rounding at the end of the
            // movement.
            return std::abs(at.x - point.x) < 0.5f && std::abs(at.y - point.y) < 0.5f;
        });
    }
};

Vector2 CanvasPoint(ShopSceneFixture& f, const std::string& path) {
    // Canvas coordinates make places under different parents comparable, such as an icon in
    // Flights and a counter on a card.
    return f.Object(path).GetComponent<Engine::RectTransform>()->CanvasPosition();
}

// Each product the shop grants flies its icons from its card to what it fills: a booster pack's boosters to
// the stock on its card, a currency pack's coins to the shop's counter of that currency. The counters move
// with the purchase itself; the icons rest half a second, fly, and hide as they land.
TEST(ShopScene, AGrantedProductFliesItsIconsFromItsCardToTheCounterItFills) {
    struct Case {
        std::string page;
        std::string product;
        std::string finish;
        std::string counter;
        int icons;
    };
    // The counters follow from the stock set below: 5 + 3 = 8 for the booster pack and 0 + 1 = 1
    // for the cake. Boosters fly one icon per piece, while the 500 berries are shown by 5 icons.
    const Case cases[] = {
        {"Boosters", "booster_instantcooking_3", "Panel/Pages/Boosters/booster_instantcooking_3/Stock", "8",
         3},
        {"Boosters", "booster_cake_1", "Panel/Pages/Boosters/booster_cake_1/Stock", "1", 1},
        {"Currency", "berries_small", "Panel/Wallet/Glimbleberry", "500", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        ShopSceneFixture f;
        f.session->Store().SetInt("InstantCookingCount", 5);
        f.session->Store().SetInt("CakeCount", 0);
        f.Wallet().AddResource(Resource::Sugar, 100);
        f.OpenFromMap();
        f.Press("ShopWindow", "Panel/Tabs/" + c.page);
        const ProductFlight flight(f, c.product);
        ASSERT_EQ(static_cast<int>(flight.icons.size()), c.icons);
        EXPECT_EQ(flight.Shown(), 0) << "hidden until a purchase";
        // The resting places are saved before the purchase, because the flight moves these same
        // icons.
        std::vector<Vector2> starts;
        for (const auto* icon : flight.icons) {
            starts.push_back(icon->CanvasPosition());
        }

        f.Press("ShopWindow", "Panel/Pages/" + c.page + "/" + c.product + "/Buy");
        EXPECT_EQ(f.TextOf("ShopWindow/" + c.finish + "/Text"), c.counter) << "counted with the purchase";
        EXPECT_EQ(flight.Shown(), c.icons);
        EXPECT_EQ(flight.icons[0]->CanvasPosition().x, starts[0].x) << "resting where the layout puts it";
        // 0.6 s is just past the half second of rest, so the icons have left their places but not
        // landed. The next 0.5 s completes the flight.
        f.session->Advance(0.6);
        EXPECT_EQ(flight.Shown(), c.icons) << "in the air";
        EXPECT_NE(flight.icons[0]->CanvasPosition().y, starts[0].y);
        f.session->Advance(0.5);
        EXPECT_EQ(flight.Shown(), 0) << "landed";
        // The icons are hidden by now but keep their last position, so it can still be compared
        // with the counter's icon.
        EXPECT_TRUE(flight.AllAt(CanvasPoint(f, "ShopWindow/" + c.finish + "/Icon")));
    }
}

// A purchase that fails flies nothing: not enough Sugar, a pack still locked, a real-money pack.
TEST(ShopScene, NothingFliesWhenAPurchaseFails) {
    ShopSceneFixture f(1);
    f.Wallet().AddResource(Resource::Sugar, 10);
    f.OpenFromMap();
    f.Press("ShopWindow", "Panel/Tabs/Boosters");
    // Both flights are gathered before the attempts, so the same icons are watched through the two
    // failures.
    const ProductFlight cake(f, "booster_cake_1");
    const ProductFlight locked(f, "booster_autodelivery_3");
    f.Press("ShopWindow", "Panel/Pages/Boosters/booster_cake_1/Buy");
    ASSERT_EQ(f.Top(), "NotEnoughPopup");
    f.Press("NotEnoughPopup", "Shop");
    f.Wallet().AddResource(Resource::Sugar, 100);
    // The popup's button led to the currency page, so the boosters tab has to be chosen again
    // before the next card can be tapped.
    f.Press("ShopWindow", "Panel/Tabs/Boosters");
    f.Press("ShopWindow", "Panel/Pages/Boosters/booster_autodelivery_3/Buy");
    // Short of a full flight: icons started by mistake would still be up and be counted, whereas a
    // longer wait could let them land and hide unseen.
    f.session->Advance(0.5);
    EXPECT_EQ(cake.Shown() + locked.Shown(), 0);
    EXPECT_EQ(f.TextOf("ShopWindow/Panel/Pages/Boosters/booster_cake_1/Stock/Text"), "0");
    // 10 + 100 = 110: neither the cake that was too dear nor the locked pack took any Sugar.
    EXPECT_EQ(f.Wallet().GetResource(Resource::Sugar), 110);
    EXPECT_FALSE(
        f.session->World().ActiveScene().FindObject("MapUI/ShopWindow/Panel/Flights/megapack_starter"))
        << "a pack this version cannot sell has no flight";
}

// An advert pack flies only on the tap that grants it, not on the one that collects its advert; closing the
// shop with icons in the air puts them away.
TEST(ShopScene, AnAdvertPackFliesOnTheGrantAndClosingTheShopPutsTheIconsAway) {
    ShopSceneFixture f;
    f.OpenFromMap();
    f.Press("ShopWindow", "Panel/Tabs/Currency");
    const ProductFlight flight(f, "ad_berries_quick");
    f.Press("ShopWindow", QuickAdCard + "Buy");
    ASSERT_EQ(f.ads.shown, 1);
    EXPECT_EQ(flight.Shown(), 0) << "an advert watched grants nothing yet";

    f.session->Advance(3.0);  // the advert button's pause on taps
    // Read after the advert and before the grant, so the difference of 100 belongs to the granting
    // tap alone.
    const std::string before = f.TextOf("ShopWindow/Panel/Wallet/Glimbleberry/Text");
    f.Press("ShopWindow", QuickAdCard + "Buy");
    EXPECT_EQ(flight.Shown(), 5);
    EXPECT_EQ(f.TextOf("ShopWindow/Panel/Wallet/Glimbleberry/Text"), std::to_string(std::stoi(before) + 100));
    // Long enough to have the icons in the air and too short for them to land, so closing the shop
    // is what hides them.
    f.session->Advance(0.6);
    f.Press("ShopWindow", "HideButton");
    EXPECT_EQ(flight.Shown(), 0);
    f.Tap(f.Object("ShopButton"));
    // Longer than a whole flight, so one that had merely been suspended by closing would have time
    // to show itself or to land.
    f.session->Advance(2.0);
    EXPECT_EQ(flight.Shown(), 0) << "nothing left to land once the shop opens again";
}

}  // namespace

namespace {

// The narrowest window the game lays out for (4:3) and a wide one: every button of the shop, on every page,
// is whole on the screen, the close button too.
TEST(ShopScene, EveryButtonOfTheShopIsOnScreenFromNarrowToWideWindows) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // A new session per size, resized before the shop opens, so no layout or page carries over
        // from the previous size.
        ShopSceneFixture f;
        f.session->Screen().SetSize(width, height);
        f.OpenFromMap();
        for (const char* page : {"Sets", "Boosters", "Currency"}) {
            f.Press("ShopWindow", std::string("Panel/Tabs/") + page);
            for (auto* button : f.Object("ShopWindow").GetComponentsInChildren<Engine::Button>()) {
                const Engine::Rect rect =
                    button->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
                // The edges count as on screen and there is no slack: at 1024 wide, a button
                // ending at exactly 1024 passes and one ending at 1024.5 fails.
                EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= static_cast<float>(width) &&
                            rect.y + rect.height <= static_cast<float>(height))
                    << page << ": " << button->Name();
            }
        }
    }
}

// A booster card shows two numbers: the pack it sells ("+3" by the price) and the player's stock (the badge
// over the booster, where a purchase's icons land). Each stays whole inside its card and clear of the other,
// of the card's title and of its buy button, from narrow to wide windows.
TEST(ShopScene, ABoosterCardKeepsItsPackAndItsStockApartAndInsideTheCard) {
    // Touching edges are allowed, so a part may fill its container exactly.
    const auto inside = [](const Engine::Rect& inner, const Engine::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    };
    // A gap along one axis is enough, and touching counts as apart: spans 0 to 10 and 10 to 20 do
    // not overlap, while 0 to 10 and 9 to 20 do unless the other axis separates them.
    const auto apart = [](const Engine::Rect& a, const Engine::Rect& b) {
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    };
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ShopSceneFixture f;
        f.session->Screen().SetSize(width, height);
        f.OpenFromMap();
        f.Press("ShopWindow", "Panel/Tabs/Boosters");
        // The cards come from the layout itself, so a pack added there is checked without a change
        // here, provided it has the same named parts.
        for (const auto& card : f.Object("ShopWindow/Panel/Pages/Boosters").Children()) {
            SCOPED_TRACE(card->Name());
            const std::string path = "ShopWindow/Panel/Pages/Boosters/" + card->Name() + "/";
            const auto rect = [&](const std::string& part) {
                return f.Object(path + part).GetComponent<Engine::RectTransform>()->ScreenRect();
            };
            const Engine::Rect whole = card->GetComponent<Engine::RectTransform>()->ScreenRect();
            EXPECT_EQ(f.TextOf(path + "Count").front(), '+') << "the pack reads as what a purchase adds";
            for (const char* part : {"Pack", "Count", "Stock", "Stock/Text"}) {
                EXPECT_TRUE(inside(rect(part), whole)) << part;
            }
            EXPECT_TRUE(inside(rect("Count"), rect("Pack")));
            for (const char* other : {"Pack", "Title", "Buy"}) {
                // Stock overlaps the booster's picture on purpose, so it is compared with just the
                // parts that have to stay readable or tappable.
                EXPECT_TRUE(apart(rect("Stock"), rect(other))) << other;
            }
            EXPECT_TRUE(apart(rect("Pack"), rect("Buy")));
        }
    }
}

}  // namespace

namespace {

// With a sound device, the real map's shop is heard: one whoosh as a pack's icons appear, a pop as each
// lands.
TEST(ShopScene, APurchaseOnTheMapIsHeardAsItsIconsAppearAndLand) {
    // The session is given the addresses of the clock and the audio device, so both are declared
    // before it; locals are destroyed in reverse order, and the session goes first.
    Engine::FakeWallClock clock;
    Engine::SilentAudioBackend audio;
    SessionOptions options;
    options.clock = &clock;
    options.audio = &audio;
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    ASSERT_TRUE(session) << errors.ToString();
    // Progress and Sugar are set before LoadMap, so the map starts from them. The 40 Sugar is the
    // price of exactly one pack.
    session->Store().SetInt("LevelNum1", 12);
    session->World().ProjectContainer().Get<ResourceStorage>().AddResource(Resource::Sugar, 40);
    session->LoadMap();
    session->Advance(1.5);  // the offers the map opens by itself
    // An offer left open would lie over the shop and take the tap meant for the pack.
    Bot::CloseTimedOffers(*session);
    auto& shop = session->World().ActiveScene().GetContainer().Get<UI::ShopWindow>();
    shop.ShowPage(UI::ShopWindow::BoostersPage);
    session->Advance(0.5);
    auto* buy = session->World().ActiveScene().FindObject(
        "MapUI/ShopWindow/Panel/Pages/Boosters/booster_instantcooking_3/Buy");
    ASSERT_NE(buy, nullptr);
    // The tap goes in as raw input at a screen point, so it reaches whatever is on top there. The
    // page therefore has to be laid out first, which the half second above allows.
    const auto point = Bot::ScreenPointOf(session->World(), *buy);
    ASSERT_TRUE(point);
    session->Input().InjectTap(*point);
    session->Advance(0.1);
    // After 0.1 s the icons are still at rest: they share one whoosh, and nothing has landed to
    // pop.
    EXPECT_EQ(audio.PlayCount("whoosh"), 1);
    EXPECT_EQ(audio.PlayCount("pop"), 0);
    session->Advance(1.5);
    // One pop for each of the pack's three icons; 1.5 s is longer than the rest and the flight
    // together.
    EXPECT_EQ(audio.PlayCount("pop"), 3);
}

}  // namespace
