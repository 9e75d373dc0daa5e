// Products paid for with rewarded adverts: one advert counts for several products at once, the grant and the
// cool-down after it, the stored state of a new product, the countdown's text, the pause on taps after a
// tap, and the notification dots that tell the player a product is available again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/shop/BuyForRewardBtn.h"
#include "meta/shop/Product.h"
#include "meta/shop/RewardProductState.h"
#include "meta/shop/RewardedShop.h"
#include "meta/shop/ShopNotify.h"
#include "meta/support/MetaFixture.h"
#include "meta/windows/RewardedAds.h"
#include "services/localization/LocalizationManager.h"
#include "support/TestWorld.h"

using namespace Zuzuvidi;
using namespace Zuzuvidi::Shop;

namespace {

// Adverts the test answers: each request waits until the test says how it ended.
class PendingAds : public UI::IRewardedAds {
public:
    bool ready = true;
    bool online = true;
    // Callbacks of the adverts asked for and not yet answered, oldest first. Its size also tells a
    // test whether a tap asked for an advert at all.
    std::vector<std::function<void(bool)>> pending;
    bool IsRewardedAdReady() const override { return ready; }
    bool IsInternetReachable() const override { return online; }
    // Nothing is reported back here, so the caller stays in the state of an advert still running
    // until Answer is called.
    void ShowRewarded(std::function<void(bool)> callback) override { pending.push_back(std::move(callback)); }
    Engine::Event<>& RewardedLoadedHandler() override { return loaded; }
    // Ends the oldest advert, with true when it was watched to the end. On an empty queue the
    // assertion leaves only this function, and the test itself goes on.
    void Answer(bool rewarded) {
        ASSERT_FALSE(pending.empty()) << "no advert was asked for";
        // Taken out of the list before it is called: a callback that asks for another advert would
        // add to the vector and could invalidate a reference into it.
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(rewarded);
    }
    Engine::Event<> loaded;
};

// An advert button with its labels, bar and one dot.
struct Card {
    // The pointers lead to objects and components created in the test world. The card doesn't own
    // them, so copying it is fine.
    Engine::GameObject* object = nullptr;
    BuyForRewardBtn* button = nullptr;
    Engine::Text* text = nullptr;
    Engine::Text* barText = nullptr;
    Engine::Image* barFill = nullptr;
    Engine::GameObject* bar = nullptr;
    UI::ShopNotify* dot = nullptr;

    std::string Text() const { return text->GetText(); }
    bool Interactable() const { return object->GetComponent<Engine::Button>()->Interactable(); }
};

// Builds a shop by hand in a test world. Products come first, then their cards, and then Shop,
// which hands over whatever has been added by that time and runs a frame. Cool-downs follow the
// fixture's clock and the pause on taps follows the world's time; the two are moved separately.
class RewardedShopTests : public Testing::MetaFixture {
protected:
    RewardedShopTests() : world(1, 0.25) {
        auto& project = world.World().ProjectContainer();
        project.Bind(progress);
        project.Bind<const Engine::WallClock>(clock);
        project.Bind(texts);
        project.Bind<UI::IRewardedAds>(ads);
        project.Bind(events);
        // Products get the same progress and texts through these services as components in the
        // world get through the container, so a tap and a grant work on one profile.
        services.progress = &progress;
        services.storage = &wallet;
        services.texts = &texts;
    }

    // A currency pack for `adverts` adverts with a cool-down of `seconds`.
    ResourcesProduct& Product(const std::string& name, int adverts, int seconds) {
        auto product =
            std::make_unique<ResourcesProduct>(name, std::make_unique<RewardVideoBuyer>(adverts, seconds),
                                               std::make_unique<ResourceProductProcessor>());
        product->_resources.SetValue(Resource::Glimbleberry, 100);
        product->Inject(services);
        products.push_back(std::move(product));
        // The list holds unique pointers, so this reference stays valid while more products are
        // added, until the list is cleared.
        return static_cast<ResourcesProduct&>(*products.back());
    }

    // Puts together what a scene would hold and fills the button's fields directly. The type is
    // written as Shop::Product because the fixture's own Product method hides the short name.
    Card& AddCard(Shop::Product& product) {
        Card card;
        card.object = &world.Create(product.Name());
        card.object->AddComponent<Engine::RectTransform>();
        card.object->AddComponent<Engine::Button>();
        const auto label = [&](const std::string& name) {
            auto& object = world.Create(name, card.object);
            object.AddComponent<Engine::RectTransform>();
            return &object.AddComponent<Engine::Text>();
        };
        card.text = label("Timer");
        card.bar = &world.Create("Bar", card.object);
        card.bar->AddComponent<Engine::RectTransform>();
        card.barFill = &card.bar->AddComponent<Engine::Image>();
        auto& barText = world.Create("BarText", card.bar);
        barText.AddComponent<Engine::RectTransform>();
        card.barText = &barText.AddComponent<Engine::Text>();
        auto& dotImage = world.Create("Dot", card.object);
        dotImage.AddComponent<Engine::RectTransform>();
        // Starts switched off, so a dot seen active later was turned on by the code under test.
        dotImage.SetActive(false);
        card.dot = &card.object->AddComponent<UI::ShopNotify>();
        // The key under which the dot's acknowledged time is kept. A map button that is to follow
        // this dot must list the same key.
        card.dot->_iD = "dot_" + product.Name();
        card.dot->_image = &dotImage;
        card.button = &card.object->AddComponent<BuyForRewardBtn>();
        card.button->_rewardedProduct = &product;
        card.button->_textField = card.text;
        card.button->_barText = card.barText;
        card.button->_barImage = card.barFill;
        card.button->_bar = card.bar;
        card.button->_shopNotifies = {card.dot};
        // Kept behind a pointer, so that the references tests hold to earlier cards survive the
        // growth of the list.
        cards.push_back(std::make_unique<Card>(card));
        return *cards.back();
    }

    // Products passed in notInit are left out when the shop sets up their stored state; the others
    // are prepared from their buyers.
    RewardedShop& Shop(std::vector<Shop::Product*> notInit = {}) {
        auto& shop = world.Create("RewardedShop").AddComponent<RewardedShop>();
        for (auto& product : products) {
            shop._rewardedProducts.push_back(product.get());
        }
        shop._notInitThisProducts = std::move(notInit);
        for (auto& card : cards) {
            shop._iinitializables.push_back(card->button);
        }
        // The shop does its setup in this frame. A test that wants another AdsLeft has to write it
        // after this call, or the setup would replace it.
        world.Frames(1);
        return shop;
    }

    // A reference to the live record in the profile, so tests can both read it and write to it,
    // for example to skip the adverts.
    Profile::RewardProductInfo& Info(const std::string& name) { return progress.GetRewardProductInfo(name); }
    // A tap on the card, then the pause on taps runs out.
    void Tap(Card& card) {
        card.button->OnClick();
        // Without this wait a second tap on the same card would fall into the pause and be
        // ignored.
        world.Advance(BuyForRewardBtn::ClickBlockRealSeconds + 0.25);
    }

    TestWorld world;
    Nixa::Localization::LocalizationManager texts;  // no table: a key reads as itself
    PendingAds ads;
    RewardedShopEvents events;
    ShopServices services;
    std::vector<std::unique_ptr<Shop::Product>> products;
    std::vector<std::unique_ptr<Card>> cards;
};

// A tap on A counts for A and B, 3 to 2 and 5 to 4, but not for C, which needs a single advert. A
// tap on C counts for C and for the other two as well.
TEST_F(RewardedShopTests, OneAdvertCountsForEveryProductNeedingSeveralAndForAOneAdvertProductOnlyWhenTapped) {
    auto& a = AddCard(Product("A", 3, 600));
    auto& b = AddCard(Product("B", 5, 600));
    auto& c = AddCard(Product("C", 1, 600));
    Shop();
    // The bar shows adverts watched out of adverts needed. A product needing just one shows the
    // "watch" label instead.
    EXPECT_EQ(b.barText->GetText(), "0/5");
    EXPECT_EQ(c.barText->GetText(), "ui_watch");

    Tap(a);
    ads.Answer(true);
    EXPECT_EQ(Info("A").AdsLeft, 2);
    EXPECT_EQ(Info("B").AdsLeft, 4);
    EXPECT_EQ(Info("C").AdsLeft, 1);
    EXPECT_EQ(a.barText->GetText(), "1/3");
    // Filled by the watched part: 3 needed less 2 left is 1 of 3.
    EXPECT_FLOAT_EQ(a.barFill->FillAmount(), 1.0f / 3.0f);
    EXPECT_EQ(b.barText->GetText(), "1/5");

    // An advert closed early counts for nothing.
    Tap(b);
    ads.Answer(false);
    EXPECT_EQ(Info("A").AdsLeft, 2);
    EXPECT_EQ(Info("B").AdsLeft, 4);

    Tap(c);
    ads.Answer(true);
    EXPECT_EQ(Info("A").AdsLeft, 1);
    EXPECT_EQ(Info("B").AdsLeft, 3);
    EXPECT_EQ(Info("C").AdsLeft, 0);
    // With no adverts left the button offers the gift and hides the bar. The product itself is
    // granted only by the next tap.
    EXPECT_EQ(c.Text(), "ui_gift");
    EXPECT_FALSE(c.bar->ActiveSelf());
}

TEST_F(RewardedShopTests, TheTapAtNoAdvertsLeftGrantsTheProductAndTapsDuringTheCoolDownDoNothing) {
    auto& a = AddCard(Product("A", 3, 3700));
    Shop();
    // Written after Shop, whose setup put 3 here. It stands for all adverts having been watched.
    Info("A").AdsLeft = 0;
    const std::string savedBefore = store.GetString("Profile", "");

    Tap(a);
    EXPECT_TRUE(ads.pending.empty());
    EXPECT_EQ(Berries(), 100);
    // The grant fills the count up to the price again, ready for the next round.
    EXPECT_EQ(Info("A").AdsLeft, 3);
    // The tap also advanced the world by more than three seconds, but the fixture's clock stood
    // still, so the two times are equal.
    EXPECT_EQ(Info("A").LastGetTime, clock.Now());
    // The grant has to be saved at once, not only changed in memory.
    EXPECT_NE(store.GetString("Profile", ""), savedBefore);
    // Right after the grant the button counts the cool-down down.
    EXPECT_TRUE(a.button->IsTimerEnable());
    EXPECT_FALSE(a.bar->ActiveSelf());

    // 1800 of the 3700 seconds have passed, so neither tap may grant again or ask for an advert.
    clock.Advance(Engine::TimeSpan(0, 30, 0));
    Tap(a);
    Tap(a);
    EXPECT_TRUE(ads.pending.empty());
    EXPECT_EQ(Berries(), 100);

    // 30 and 32 minutes make 3720 seconds, just past the 3700. The next tap starts a new round
    // with one advert.
    clock.Advance(Engine::TimeSpan(0, 32, 0));
    Tap(a);
    EXPECT_EQ(ads.pending.size(), 1u);
}

TEST_F(RewardedShopTests, ACoolDownOf3700SecondsReads010140RightAfterTheGrant) {
    auto& a = AddCard(Product("A", 1, 3700));
    Shop();
    Info("A").AdsLeft = 0;
    // Tapped directly and not through Tap, so the text is read before any world time has passed.
    a.button->OnClick();
    EXPECT_EQ(a.Text(), "01:01:40");

    struct Case {
        double seconds;
        const char* text;
    };
    // Parts of a second are rounded up: 59.6 becomes 60 and reads 00:01:00. Values below zero read
    // as zero. 3700 is one hour, one minute and 40 seconds.
    for (const Case& c : {Case{3700, "01:01:40"}, Case{3699.7, "01:01:40"}, Case{59.6, "00:01:00"},
                          Case{0, "00:00:00"}, Case{-3, "00:00:00"}, Case{86399, "23:59:59"}}) {
        EXPECT_EQ(RewardProduct::Countdown(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(RewardedShopTests, ANewProductStateIsAvailableAndTheShopSetsItUpFromItsBuyerOnce) {
    // Asking for an unknown name gives a new record. Its earliest possible date and zero seconds
    // of cool-down make the product available at once.
    const auto& fresh = Info("A");
    EXPECT_EQ(fresh.Seconds, 0);
    EXPECT_EQ(fresh.LastGetTime, Engine::DateTime::MinValue());
    EXPECT_TRUE(RewardProduct::IsEnabled(fresh, clock.Now()));

    auto& kept = Product("B", 4, 60);
    Product("A", 3, 3700);
    Shop({&kept});
    EXPECT_TRUE(Info("A").IsInited);
    EXPECT_EQ(Info("A").Price, 3);
    EXPECT_EQ(Info("A").AdsLeft, 3);
    EXPECT_EQ(Info("A").Seconds, 3700);
    // B was on the list of products to leave alone, so its record is still untouched after the
    // shop's setup.
    EXPECT_FALSE(Info("B").IsInited);

    // A stored state stays as it is when the catalogue's buyer changes later.
    products.clear();
    // The same name now asks for 7 adverts and 10 seconds. Its record is already marked as set up,
    // so the player keeps the 3 and 3700 it began with.
    Product("A", 7, 10);
    Shop();
    EXPECT_EQ(Info("A").Price, 3);
    EXPECT_EQ(Info("A").Seconds, 3700);
}

TEST_F(RewardedShopTests, AfterATapTheButtonTakesNoTapForThreeRealSecondsWhileTheGameClockStands) {
    auto& a = AddCard(Product("A", 3, 600));
    Shop();
    ASSERT_TRUE(a.Interactable());
    // With the time scale at zero, a pause measured in game time would never end.
    world.Time().SetTimeScale(0.0f);
    a.button->OnClick();
    EXPECT_FALSE(a.Interactable());
    // 2.75 seconds is still within the pause of three; another 0.5 makes 3.25 and ends it.
    world.Advance(2.75);
    EXPECT_FALSE(a.Interactable());
    world.Advance(0.5);
    EXPECT_TRUE(a.Interactable());

    // Closed during the pause, the button comes back as it was.
    a.button->OnClick();
    // Switching the object off cuts the pause short, so the button can't come back stuck in its
    // blocked state.
    a.object->SetActive(false);
    a.object->SetActive(true);
    EXPECT_TRUE(a.Interactable());
}

TEST_F(RewardedShopTests, WithoutANetworkATapOnlyOpensTheErrorWindow) {
    auto& a = AddCard(Product("A", 3, 600));
    Shop();
    // An advert is still reported as ready, so it is the missing network alone that stops the tap.
    ads.online = false;
    Tap(a);
    EXPECT_TRUE(ads.pending.empty());
    EXPECT_EQ(Info("A").AdsLeft, 3);
}

TEST_F(RewardedShopTests, ADotGrantedAtTenAndAcknowledgedAtNineShowsAfterTheCoolDownUntilResetAtEleven) {
    // Set before the next line, because the acknowledgement is stored with the current time.
    At(10, 9, 0);
    progress.SetNotifyTime("dot_A");
    // The cool-down of 1800 seconds ends at 10:30 for the grant at 10:00, and at 12:30 for the one
    // at 12:00.
    auto& a = AddCard(Product("A", 2, 1800));
    auto& mapDot = world.Create("MapDot");
    mapDot.AddComponent<Engine::RectTransform>();
    auto& mapNotify = world.Create("MapButton").AddComponent<UI::ShopBtnNotify>();
    // The last product added is A, so the map button watches the same product and the same key as
    // the card's dot.
    mapNotify._rewardedProducts = {products.back().get()};
    mapNotify._notifyKeys = {"dot_A"};
    mapNotify._image = &mapDot;
    Shop();
    // Never granted: no dot.
    EXPECT_FALSE(a.dot->IsEnabled());
    EXPECT_FALSE(mapDot.ActiveSelf());

    At(10, 10, 0);
    Info("A").AdsLeft = 0;
    Tap(a);
    // The grant is newer than the acknowledgement of 9:00, but the dot has to wait for the end of
    // the cool-down.
    EXPECT_FALSE(a.dot->IsEnabled());
    // The shop is closed and opened again after the cool-down: the dots light up.
    At(10, 10, 31);
    // Switching the card off and on stands for closing and opening the shop, which makes it look
    // at its dot again.
    a.object->SetActive(false);
    a.object->SetActive(true);
    world.Frames(1);
    EXPECT_TRUE(a.dot->IsEnabled());
    EXPECT_TRUE(a.dot->_image->ActiveSelf());
    mapNotify.CheckAll();
    EXPECT_TRUE(mapDot.ActiveSelf());

    At(10, 11, 0);
    // Hides the dot and stores 11:00 as acknowledged. The grant of 10:00 is now older than that,
    // so Check leaves the dot dark.
    a.dot->ResetView();
    EXPECT_FALSE(a.dot->_image->ActiveSelf());
    a.dot->Check(Info("A").LastGetTime);
    EXPECT_FALSE(a.dot->_image->ActiveSelf());
    // The map button reads the acknowledged time under the shared key, so its dot goes out
    // together with the card's.
    mapNotify.CheckAll();
    EXPECT_FALSE(mapDot.ActiveSelf());

    // The next grant lights it again once its cool-down is over.
    At(10, 12, 0);
    Info("A").AdsLeft = 0;
    Tap(a);
    At(10, 12, 31);
    a.object->SetActive(false);
    a.object->SetActive(true);
    world.Frames(1);
    // The grant of 12:00 is later than the acknowledgement of 11:00 and its cool-down ended at
    // 12:30, so both conditions hold again.
    EXPECT_TRUE(a.dot->_image->ActiveSelf());
}

}  // namespace
