/*
 * Drives the upgrade shop on a loaded map, from the buttons that open it to the purchase, the
 * delivery and the badges. OpenMap prepares the stored progress, loads the map and fetches the
 * shop and purchase windows from the scene's container; the tests then act through tiles, buttons
 * or window methods. Two times run side by side: session->Advance moves game time, while the fake
 * wall clock moves only when a test moves it, and deliveries are measured on the latter. The
 * checks read the tiles, the stored progress, the wallet and the analytics events sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/upgrades/BuyUpgradeWindow.h"
#include "meta/upgrades/UpgradeBadges.h"
#include "meta/upgrades/UpgradeShop.h"
#include "meta/upgrades/UpgradeShopItemView.h"
#include "meta/windows/NotEnoughPopup.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "progress/upgrades/UpgradePurchase.h"
#include "scenes/GameSession.h"
#include "services/analytics/AnalyticsController.h"

namespace {

using namespace Zuzuvidi;
using State = UI::UpgradeShopItemView::State;

// The map of a player who has won `won` levels of restaurant 1, with the shop at hand.
class UpgradeShopScene : public ::testing::Test {
protected:
    // Has to run first in each test, since session, shop and buy are empty until then. Levels won
    // and berries are written before LoadMap so that the map starts from them. The two window
    // pointers belong to the map scene and are good only while it stays loaded.
    void OpenMap(int won, int berries = 0) {
        SessionOptions options;
        options.clock = &clock;
        Engine::ContentErrors errors;
        session = GameSession::Create(options, errors);
        ASSERT_TRUE(session) << errors.ToString();
        session->GetAnalytics().Initialize();  // the player has answered the privacy window
        session->Store().SetInt("LevelNum1", won);
        Progress().SetResources(Resource::Glimbleberry, berries);
        session->LoadMap();
        session->Advance(1.0);
        // The berries were set through ProgressManager, not through the wallet, so the wallet has
        // to read them again before Berries() or a purchase relies on it.
        session->World().ProjectContainer().Get<ResourceStorage>().Reload();
        auto& container = session->World().ActiveScene().GetContainer();
        shop = &container.Get<UI::UpgradeShop>();
        buy = &container.Get<UI::BuyUpgradeWindow>();
    }
    ProgressManager& Progress() { return session->Progress(); }
    int Berries() {
        return session->World().ProjectContainer().Get<ResourceStorage>().GetResource(Resource::Glimbleberry);
    }
    // The shop keeps more views than it shows, and a hidden one may still hold an item, so only an
    // active view with a matching name counts.
    UI::UpgradeShopItemView& Tile(const std::string& item) {
        auto& views = shop->_shopItemViews;
        auto it = std::find_if(views.begin(), views.end(), [&](auto* view) {
            return view->Item() && view->Item()->Name() == item && view->GetGameObject().ActiveSelf();
        });
        EXPECT_NE(it, views.end()) << item;
        return **it;
    }
    int ShownTiles() {
        return static_cast<int>(std::count_if(shop->_shopItemViews.begin(), shop->_shopItemViews.end(),
                                              [](auto* view) { return view->GetGameObject().ActiveSelf(); }));
    }
    // Names come in the order of the tiles, and the tests compare the whole vector, so a second
    // recommended tile would fail them too.
    std::vector<std::string> Recommended() {
        std::vector<std::string> names;
        for (auto* view : shop->_shopItemViews) {
            if (view->GetGameObject().ActiveSelf() && view->IsRecommended()) {
                names.push_back(view->Item()->Name());
            }
        }
        return names;
    }
    // Compares the whole event name and looks through everything sent since the session began, not
    // just the latest event.
    bool Logged(const std::string& text) {
        const auto& sent = session->World().ProjectContainer().Get<Analytics::AnalyticsController>().Sent();
        return std::any_of(sent.begin(), sent.end(), [&](const auto& event) { return event.name == text; });
    }
    const UpgradeShopItem& Item(const std::string& name) {
        return *FindUpgradeShopItem(session->Content().Restaurant(1)->upgrades, name);
    }

    // Declared before session so that it is destroyed after it: the session holds a pointer to
    // this clock.
    Engine::FakeWallClock clock;
    std::unique_ptr<GameSession> session;
    UI::UpgradeShop* shop = nullptr;
    UI::BuyUpgradeWindow* buy = nullptr;
};

TEST_F(UpgradeShopScene, TheTrucksUpgradeButtonOpensItsRestaurantsShop) {
    OpenMap(3);
    auto* object = session->World().ActiveScene().FindObject("MapUI/Map/Trucks/Truck1/Upgrade");
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->ActiveInHierarchy()) << "shown once 3 levels are won";
    ASSERT_TRUE(object->GetComponent<Engine::Button>()->Click());
    session->Advance(0.3);
    EXPECT_TRUE(shop->IsOpened());
    EXPECT_EQ(shop->RestLevel(), 1);
    // With 3 levels won, the level to play next is 4.
    EXPECT_EQ(shop->CurrentLevel(), 4);
}

TEST_F(UpgradeShopScene, ATileForEachItemAndTheRestHidden) {
    OpenMap(3);
    auto& list = shop->_upgradesLists[0];
    // The five items are copied out first, because the next statement overwrites the list they
    // come from. As list is a reference, the shop itself gets the shorter list.
    UpgradeShopItems five(list.UpgradeItems().begin(), list.UpgradeItems().begin() + 5);
    list = UpgradesList(five);
    shop->ShowRestaraunt(1);
    EXPECT_EQ(ShownTiles(), 5);
    // Views are hidden, not removed: 15 exist, 5 are in use and 10 are inactive.
    EXPECT_EQ(static_cast<int>(shop->_shopItemViews.size()), 15);
    EXPECT_TRUE(Logged("screenview_foodtruck_1_upgrade"));
}

TEST_F(UpgradeShopScene, TilesShowLockedPriceAndMaximum) {
    OpenMap(3);
    // Level 2 is the grill's last, and it is set before the shop opens so that the tile is filled
    // from it.
    Progress().SetUpgradeLevel(1, UpgradeEnum::MainDishStove, 2);
    shop->ShowRestaraunt(1);
    session->Advance(0.3);
    auto& grill = Tile("Grill");
    EXPECT_EQ(grill.GetState(), State::Maximum);
    EXPECT_EQ(grill._priceTagText->GetText(), "Full");  // the localised "ui_max"
    EXPECT_FALSE(grill._buyBtn->Interactable());
    // The player has no berries here, so the Price state means that the item is for sale, not that
    // it can be afforded.
    EXPECT_EQ(Tile("Patty").GetState(), State::Price);
    auto& cheese = Tile("Cheese");  // unlocks after 5 levels
    EXPECT_EQ(cheese.GetState(), State::Locked);
    EXPECT_EQ(cheese._priceTagText->GetText(), "After level 5");
    EXPECT_FALSE(cheese._buyBtn->Interactable());
}

TEST_F(UpgradeShopScene, ABoughtItemWithADeliveryOpensTheFastDeliveryFaceWhichClosesWhenItArrives) {
    OpenMap(5, 1000);
    shop->ShowRestaraunt(1);
    auto& table = Tile("AssemblyTable");  // 10 minutes from level 0
    table.OnClick();
    session->Advance(0.3);
    ASSERT_TRUE(buy->IsOpened());
    EXPECT_FALSE(buy->IsDelivery());
    EXPECT_TRUE(buy->BuyBtn()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(buy->FastDeliveryBtn()->GetGameObject().ActiveSelf());
    // Buying takes the 460 berries at once, leaving 540, but the upgrade level stays 0 until the
    // delivery ends; meanwhile the tile is in the Delivery state.
    buy->BuyUpgrade();
    session->Advance(0.3);
    EXPECT_FALSE(buy->IsOpened());
    EXPECT_EQ(Berries(), 1000 - 460);
    EXPECT_EQ(table.GetState(), State::Delivery);
    EXPECT_EQ(Progress().GetUpgradeLevel(1, UpgradeEnum::MainTable), 0);
    EXPECT_TRUE(Logged("button_foodtruck_1_upgrade_berries"));

    // The same tile is clicked again: with a delivery running, the window shows the fast delivery
    // button in place of the buy button.
    table.OnClick();
    session->Advance(0.3);
    ASSERT_TRUE(buy->IsOpened());
    EXPECT_TRUE(buy->IsDelivery());
    EXPECT_FALSE(buy->BuyBtn()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(buy->FastDeliveryBtn()->GetGameObject().ActiveSelf());
    // The window's countdown runs in game time on the map, as the delivery does on the wall clock.
    clock.Advance(Engine::TimeSpan::FromSeconds(600));
    // The wall clock has already moved by 600 seconds, so the frames run here find the delivery
    // finished; 601 game seconds also take the window's own countdown past its end.
    session->Advance(601.0);
    EXPECT_FALSE(buy->IsOpened()) << "its timer closed the window when the delivery ended";
    EXPECT_EQ(Progress().GetUpgradeLevel(1, UpgradeEnum::MainTable), 1) << "and the tile applied it";
    // Level 1 is not the table's maximum, so the tile offers the next level for sale.
    EXPECT_EQ(table.GetState(), State::Price);
}

TEST_F(UpgradeShopScene, FastDeliveryAndNotEnough) {
    // Exactly the price of the table, so the purchase goes through and leaves no berries; sugar is
    // a separate resource and starts at none.
    OpenMap(5, 460);
    shop->ShowRestaraunt(1);
    auto& table = Tile("AssemblyTable");
    table.OnClick();
    buy->BuyUpgrade();
    session->Advance(0.3);
    table.OnClick();
    session->Advance(0.3);
    buy->BuyFastDelivery();  // 3 sugar, and there is none
    session->Advance(0.3);
    // A refused payment leaves the purchase window open under the popup, which lets the test pay
    // from it again below.
    EXPECT_TRUE(buy->IsOpened());
    EXPECT_TRUE(session->World().ActiveScene().GetContainer().Get<UI::NotEnoughPopup>().IsOpened());
    EXPECT_EQ(Progress().GetUpgradeLevel(1, UpgradeEnum::MainTable), 0);

    // 5 sugar covers the price of 3. The wallet is reloaded afterwards because the amount is set
    // behind its back, through ProgressManager.
    Progress().SetResources(Resource::Sugar, 5);
    session->World().ProjectContainer().Get<ResourceStorage>().Reload();
    buy->BuyFastDelivery();
    session->Advance(0.3);
    EXPECT_EQ(Progress().GetUpgradeLevel(1, UpgradeEnum::MainTable), 1);
    EXPECT_TRUE(Progress().GetDeliveryNotes().empty());
    EXPECT_TRUE(Logged("buy:rewarded:glimbleburger1restNumberupgrade__0"));
}

TEST_F(UpgradeShopScene, ADeliveryThatArrivedWhileTheShopWasClosedShowsWhenItOpens) {
    OpenMap(5);
    // The note is added directly, without a purchase: 3600 seconds from now, while the clock then
    // moves 2 hours, or 7200 seconds.
    Progress().AddDeliveryNote(std::make_shared<Profile::DeliveryNote>("Grill1", clock.Now(), 3600));
    clock.Advance(Engine::TimeSpan::FromHours(2));
    shop->ShowRestaraunt(1);
    // No frame has run since ShowRestaraunt, so opening the shop must itself apply the finished
    // delivery and fill the tile with the new level.
    EXPECT_EQ(Progress().GetUpgradeLevel(1, UpgradeEnum::MainDishStove), 1);
    EXPECT_EQ(Tile("Grill").GetCurrentLevel(), 1);
    EXPECT_TRUE(Progress().GetDeliveryNotes().empty());
}

TEST_F(UpgradeShopScene, TheRecommendationWalksTheListAsLevelsAreWon) {
    OpenMap(0);
    // A reference into the shop, so assigning to it replaces the list the shop reads. The table's
    // entry starts at level 1, which is 0 levels won, and the grill's at level 3, which is 2 won;
    // each stops being recommended once its item reaches upgrade level 1.
    auto& recommended = shop->_recommendeds[0].Recommendeds;
    recommended = {
        {"table", 1, FindUpgradeShopItem(session->Content().Restaurant(1)->upgrades, "AssemblyTable"), 1},
        {"stove", 3, FindUpgradeShopItem(session->Content().Restaurant(1)->upgrades, "Grill"), 1}};
    shop->ShowRestaraunt(1);
    EXPECT_EQ(Recommended(), std::vector<std::string>{"AssemblyTable"});
    shop->Hide();
    session->Advance(0.5);
    Progress().SetUpgradeLevel(1, UpgradeEnum::MainTable, 1);
    shop->ShowRestaraunt(1);
    // The table is done and the player is still at level 1, short of the grill's 3, so nothing is
    // recommended.
    EXPECT_TRUE(Recommended().empty());
    shop->Hide();
    session->Advance(0.5);
    // Two levels won make level 3 the current one; the shop picks up the stored number when it is
    // shown again.
    session->Store().SetInt("LevelNum1", 2);
    shop->ShowRestaraunt(1);
    EXPECT_EQ(Recommended(), std::vector<std::string>{"Grill"});
}

TEST_F(UpgradeShopScene, TheNewItemBadgeShowsUntilTheShopClosesAndNeverAgain) {
    OpenMap(2);
    shop->ShowRestaraunt(1);
    session->Advance(0.3);
    auto* badge = Tile("Grill")._notify;
    EXPECT_TRUE(badge->IsOn());
    // Showing the shop again without hiding it must not count as closing it, so the badge stays.
    shop->ShowRestaraunt(1);
    EXPECT_TRUE(badge->IsOn()) << "still on while the shop is open";
    shop->Hide();
    session->Advance(0.5);
    // Closing is what marks the item as seen, under a key that ends in the item's name, so each
    // item's badge goes off separately.
    EXPECT_EQ(session->Store().GetInt("UpgrdNotifyGrill", 0), 1);
    shop->ShowRestaraunt(1);
    EXPECT_FALSE(Tile("Grill")._notify->IsOn());
    EXPECT_FALSE(Tile("Cheese")._notify->IsOn()) << "a locked item has no badge";
}

}  // namespace

namespace {

// The seen flags are kept per restaurant and unlock level: the key ending in 14 is restaurant 1,
// level 4. Pressing the button marks level 4 and leaves 15 at 0, so the item that unlocks after
// level 5 can still light the badge.
TEST_F(UpgradeShopScene, TheUpgradeButtonsBadgeShowsNewItemsUntilPressed) {
    OpenMap(4);  // items unlock after levels 1, 2, 3 and 4 so far
    auto* badge = session->World().ActiveScene().FindObject("MapUI/Map/Trucks/Truck1/Upgrade/Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->ActiveSelf());
    session->World()
        .ActiveScene()
        .FindObject("MapUI/Map/Trucks/Truck1/Upgrade")
        ->GetComponent<Engine::Button>()
        ->Click();
    // Checked with no frame in between: the click itself turns the badge off.
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_EQ(session->Store().GetInt("UpgradeNotification14", 0), 1);
    EXPECT_EQ(session->Store().GetInt("UpgradeNotification15", 0), 0) << "not reached yet";
}

}  // namespace

namespace {

TEST_F(UpgradeShopScene, TheBriefingsUpgradeButtonOpensTheShopOfItsRestaurant) {
    OpenMap(3);
    auto* play = session->World().ActiveScene().FindObject("MapUI/Map/Trucks/Truck1/Play");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->GetComponent<Engine::Button>()->Click());
    // The briefing window needs some frames to open before its own upgrade button is active in the
    // hierarchy.
    session->Advance(0.5);
    auto* upgrade = session->World().ActiveScene().FindObject("MapUI/BriefingWindow/Panel/Upgrade");
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(upgrade->ActiveInHierarchy()) << "shown from 3 levels won";
    ASSERT_TRUE(upgrade->GetComponent<Engine::Button>()->Click());
    session->Advance(0.5);
    EXPECT_TRUE(shop->IsOpened());
    EXPECT_EQ(shop->RestLevel(), 1);
}

}  // namespace
