/*
 * Exercises a currency wallet against an in-memory store, then the content that sets its limits.
 * Each wallet test seeds the store or takes it empty, builds the wallet through the fixture, acts
 * on it, and compares three views of the result: the wallet's own amount, the stored integer and
 * the list of change events. The order matters, because a wallet picks up stored amounts when it
 * is built or reloaded. Two further tests let a label component follow the wallet, and the last
 * two need no fixture and check limits loaded from JSON.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/Text.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "progress/resources/ResourceView.h"
#include "support/TestWorld.h"

using namespace Zuzuvidi;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

using Price = EnumedArray<int, Resource>;
using Change = std::pair<Resource, int>;

// Values go in by enumerator order, Glimbleberry first and Sugar second, so swapping the two
// arguments would still compile and silently test the other currency.
Price Amounts(int glimbleberry, int sugar) {
    return Price(std::vector<int>{glimbleberry, sugar});
}

ResourceLimits Limits(int glimbleberry, int sugar) {
    ResourceLimits limits;
    limits.Limits = Amounts(glimbleberry, sugar);
    return limits;
}

// Members are built in declaration order and destroyed in reverse. The store and clock must stay
// above the profiles and progress that are constructed from them, and the wallet must stay below
// progress, which it is constructed with.
class ResourceStorageTests : public ::testing::Test {
protected:
    ResourceStorageTests() : profiles(store, clock), progress(profiles, store, clock) {
        profiles.Initialize();
    }

    // A wallet over the store as it stands.
    ResourceStorage& Wallet(int glimbleberryLimit = 1000, int sugarLimit = 1000) {
        // Destroys the wallet of an earlier call and builds a new one in place, so a reference
        // returned earlier is dead afterwards. The table tests therefore take a fresh reference in
        // every pass.
        wallet.emplace(progress, Limits(glimbleberryLimit, sugarLimit));
        // Subscribes again because the handler belongs to the new wallet. The listener is attached
        // after construction, so whatever happens while the wallet loads is not recorded. Earlier
        // entries in changes stay there until a test clears them.
        subscription = wallet->ResourcesChangeHandler.Subscribe(
            [this](Resource resource, int amount) { changes.emplace_back(resource, amount); });
        return *wallet;
    }

    Engine::MemoryPreferenceStore store;
    Engine::FakeWallClock clock;
    Profile::ProfileManager profiles;
    ProgressManager progress;
    std::optional<ResourceStorage> wallet;
    std::vector<Change> changes;
    Engine::Subscription subscription;
};

}  // namespace

TEST_F(ResourceStorageTests, NewPlayerStartsEmptyAndAdditionsWriteThrough) {
    ResourceStorage& storage = Wallet();
    EXPECT_EQ(storage.GetResource(Resource::Glimbleberry), 0);
    EXPECT_EQ(storage.GetResource(Resource::Sugar), 0);
    // Counted after the wallet exists, so that the comparison below covers the addition alone.
    const int flushes = store.SaveCount();
    storage.AddResource(Resource::Sugar, 50);
    EXPECT_EQ(storage.GetResource(Resource::Sugar), 50);
    EXPECT_EQ(store.GetInt("Sugar"), 50);
    EXPECT_EQ(store.SaveCount(), flushes);  // written, not flushed
    EXPECT_EQ(changes, (std::vector<Change>{{Resource::Sugar, 50}}));
}

// The amounts are stored before the wallet is built, since the test is about what construction
// reads.
TEST_F(ResourceStorageTests, WalletLoadsTheStoredAmounts) {
    store.SetInt("Glimbleberry", 320);
    store.SetInt("Sugar", 7);
    ResourceStorage& storage = Wallet();
    EXPECT_EQ(storage.GetResource(Resource::Glimbleberry), 320);
    EXPECT_EQ(storage.GetResource(Resource::Sugar), 7);
    EXPECT_TRUE(changes.empty());
}

// Checks clamping to the range 0 to limit together with the event rule: an event is raised exactly
// when the amount ends up different, and it carries the new total rather than the amount added.
// For 990 + 50 the sum 1040 is cut to 1000 and the event says 1000. For 1000 + 5 the result equals
// the start, so there is no event.
TEST_F(ResourceStorageTests, AdditionsStayBetweenZeroAndTheLimit) {
    struct Case {
        int stored;
        int added;
        int expected;
        bool raised;
    };
    // The last two rows use the extreme int values, where a plain int sum such as 1000 +
    // 2147483647 would overflow. The smallest int is written as a subtraction because 2147483648
    // does not fit an int literal.
    const Case cases[] = {
        {900, 50, 950, true},    // below the limit
        {990, 50, 1000, true},   // passes it: stops there
        {1000, 5, 1000, false},  // at the limit: nothing happens
        {1000, 0, 1000, false},  //
        {1200, 0, 1000, true},   // above (set by other means): falls to the limit
        {1200, 10, 1000, true},  //
        {100, -150, 0, true},    // a negative addition stops at 0
        {-20, 0, 0, true},       // below 0 (a damaged save): rises to 0
        {0, -2147483647 - 1, 0, false},
        {1000, 2147483647, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.added);
        store.SetInt("Glimbleberry", c.stored);
        ResourceStorage& storage = Wallet(1000, 1000);
        // Drops the events of the previous row, as the list outlives the wallet that filled it.
        changes.clear();
        storage.AddResource(Resource::Glimbleberry, c.added);
        EXPECT_EQ(storage.GetResource(Resource::Glimbleberry), c.expected);
        EXPECT_EQ(store.GetInt("Glimbleberry"), c.expected);
        const std::vector<Change> expected =
            c.raised ? std::vector<Change>{{Resource::Glimbleberry, c.expected}} : std::vector<Change>{};
        EXPECT_EQ(changes, expected);
    }
}

// The limit for sugar is 10, so the 20 offered arrive as 10 while the 5 berries pass unchanged.
// Events follow enumerator order.
TEST_F(ResourceStorageTests, AddResourcesVisitsEveryCurrencyInOrder) {
    ResourceStorage& storage = Wallet(1000, 10);
    storage.AddResources(Amounts(5, 20));
    EXPECT_EQ(changes, (std::vector<Change>{{Resource::Glimbleberry, 5}, {Resource::Sugar, 10}}));
}

// A price is paid only if both currencies cover it; otherwise neither amount moves and no event is
// raised. A paid price raises one event per currency even where nothing was taken: 15 berries and
// 0 sugar against a price of 10 and 0 report 5 and 0. This differs from additions, which stay
// silent when the amount is unchanged.
TEST_F(ResourceStorageTests, SpendingAPriceIsAllOrNothing) {
    struct Case {
        int glimbleberry;
        int sugar;
        Price price;
        bool paid;
        std::vector<Change> events;
    };
    const Case cases[] = {
        {5, 0, Amounts(10, 0), false, {}},
        {15, 0, Amounts(10, 0), true, {{Resource::Glimbleberry, 5}, {Resource::Sugar, 0}}},
        {15, 2, Amounts(10, 3), false, {}},  // enough of one currency is not enough
        {15, 3, Amounts(10, 3), true, {{Resource::Glimbleberry, 5}, {Resource::Sugar, 0}}},
        {0, 0, Amounts(0, 0), true, {{Resource::Glimbleberry, 0}, {Resource::Sugar, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.glimbleberry << "/" << c.sugar);
        store.SetInt("Glimbleberry", c.glimbleberry);
        store.SetInt("Sugar", c.sugar);
        ResourceStorage& storage = Wallet();
        changes.clear();
        // Asked before paying, because the payment lowers the amounts. The event list below also
        // shows that asking raises nothing.
        EXPECT_EQ(storage.HasResources(c.price), c.paid);
        EXPECT_EQ(storage.SubtractResources(c.price), c.paid);
        EXPECT_EQ(changes, c.events);
        // A paid row expects the difference, as in 15 - 10 = 5, and a refused row expects the
        // starting amount.
        const int g = c.paid ? c.glimbleberry - c.price.GetValue(Resource::Glimbleberry) : c.glimbleberry;
        EXPECT_EQ(storage.GetResource(Resource::Glimbleberry), g);
        EXPECT_EQ(store.GetInt("Glimbleberry"), g);
    }
}

TEST_F(ResourceStorageTests, SpendingOneCurrency) {
    store.SetInt("Sugar", 4);
    ResourceStorage& storage = Wallet();
    EXPECT_TRUE(storage.SubtractResource(Resource::Sugar, 0));
    // Spending 0 succeeds and still raises an event with the unchanged amount 4. It is checked
    // here, before the later spending adds its own event.
    EXPECT_EQ(changes, (std::vector<Change>{{Resource::Sugar, 4}}));
    EXPECT_FALSE(storage.SubtractResource(Resource::Sugar, 5));
    EXPECT_TRUE(storage.HasResource(Resource::Sugar, 4));
    EXPECT_TRUE(storage.SubtractResource(Resource::Sugar, 4));
    EXPECT_EQ(store.GetInt("Sugar"), 0);
    EXPECT_FALSE(storage.HasResource(Resource::Sugar, 1));
}

// A refused purchase must leave the lives alone: 10 sugar cannot pay 11, so they stay at 3. Paying
// exactly 10 gives the fourth life and empties the sugar. The free purchase of 3 would make 7 and
// is cut to 5.
TEST_F(ResourceStorageTests, BuyingLives) {
    store.SetInt("Sugar", 10);
    ResourceStorage& storage = Wallet();
    profiles.ActiveProfile()->Lives = 3;
    EXPECT_FALSE(storage.BuyLives(1, Amounts(0, 11)));
    EXPECT_EQ(profiles.ActiveProfile()->Lives, 3);
    EXPECT_TRUE(storage.BuyLives(1, Amounts(0, 10)));
    EXPECT_EQ(profiles.ActiveProfile()->Lives, 4);
    EXPECT_EQ(storage.GetResource(Resource::Sugar), 0);
    // The zero-cost purchase after a rewarded advertisement always succeeds; lives stay within 5.
    EXPECT_TRUE(storage.BuyLives(3, Resource::Glimbleberry, 0));
    EXPECT_EQ(profiles.ActiveProfile()->Lives, 5);
    // Reads the profile back from its stored JSON, which shows that the new lives were written and
    // not merely changed in memory.
    EXPECT_EQ(Profile::ProfileFromJson(store.GetString("Profile"), clock).profile.Lives, 5);
    EXPECT_FALSE(storage.BuyLives(1, Resource::Sugar, 1));
}

TEST_F(ResourceStorageTests, ReloadFollowsAWipedStore) {
    ResourceStorage& storage = Wallet();
    storage.AddResource(Resource::Sugar, 30);
    store.DeleteAll();
    // Clears the event of the addition, so that what remains comes from the reload. Sugar falls
    // from 30 to 0 and is reported; Glimbleberry was 0 already and is not.
    changes.clear();
    storage.Reload();
    EXPECT_EQ(storage.GetResource(Resource::Sugar), 0);
    EXPECT_EQ(changes, (std::vector<Change>{{Resource::Sugar, 0}}));
}

// The view passes its text to the callback once for the first value and again when its own
// currency changes. The berries added in between produce no text, and 12 + 30 gives 42 without
// another frame.
TEST_F(ResourceStorageTests, ViewShowsTheAmountAndFollowsItsCurrency) {
    TestWorld world;
    store.SetInt("Sugar", 12);
    ResourceStorage& storage = Wallet();
    world.Bind(storage);
    std::vector<std::string> shown;
    auto& label = world.Create("SugarLabel");
    auto& view = label.AddComponent<ResourceView>(Resource::Sugar,
                                                  [&](const std::string& text) { shown.push_back(text); });
    world.Frames(1);
    EXPECT_EQ(view.Text(), "12");
    storage.AddResource(Resource::Glimbleberry, 5);
    storage.AddResource(Resource::Sugar, 30);
    EXPECT_EQ(view.Value(), 42);
    EXPECT_EQ(shown, (std::vector<std::string>{"12", "42"}));

    world.Scene().Destroy(label);
    world.Frames(1);
    // With the label destroyed and a frame run, this change must no longer reach the callback, so
    // the list keeps its two entries.
    storage.AddResource(Resource::Sugar, 1);
    EXPECT_EQ(shown.size(), 2u);
}

// Without a callback the view writes into the text component of the same object, which is added
// first here. An amount of zero is shown as "0", not as an empty label.
TEST_F(ResourceStorageTests, ViewWritesIntoTheTextLabelOnItsObject) {
    TestWorld world;
    ResourceStorage& storage = Wallet();
    world.Bind(storage);
    auto& label = world.Create("GlimbleberryLabel");
    auto& text = label.AddComponent<Engine::Text>();
    label.AddComponent<ResourceView>(Resource::Glimbleberry);
    world.Frames(1);
    EXPECT_EQ(text.GetText(), "0");
    storage.AddResource(Resource::Glimbleberry, 250);
    EXPECT_EQ(text.GetText(), "250");
}

TEST(ResourceLimitsTests, ShippedContentIsValid) {
    Engine::ContentErrors errors;
    const auto limits = ResourceLimits::LoadFrom(Engine::ContentLoader(), errors);
    ASSERT_TRUE(limits.has_value()) << errors.ToString();
    for (Resource resource : AllValues<Resource>()) {
        // A limit of 0 would hold the currency at 0 for good, since additions stop at the limit.
        EXPECT_GT(limits->Limits.GetValue(resource), 0);
    }
}

TEST(ResourceLimitsTests, BadContentIsReportedNamingTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The rows cover a missing, negative, unknown and non-numeric currency, a wrong container, a
    // misspelled key and JSON that breaks off. One bad field rejects the whole document, even when
    // the other limit is good. Broken JSON has no field to name, so that row looks for the path.
    const Case cases[] = {
        {R"({"limits":{"Glimbleberry":100}})", "limits.Sugar: required field is missing"},
        {R"({"limits":{"Glimbleberry":100,"Sugar":-1}})", "limits.Sugar"},
        {R"({"limits":{"Glimbleberry":100,"Sugar":5,"Gold":3}})", "limits.Gold: is not a currency"},
        {R"({"limits":{"Glimbleberry":"many","Sugar":5}})", "limits.Glimbleberry"},
        {R"({"limits":[1,2]})", "limits: expected an object"},
        {R"({"limit":{}})", "limit"},
        {R"({"limits":)", "[economy/resources.json]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::ContentErrors errors;
        EXPECT_FALSE(ResourceLimits::Load(c.text, "economy/resources.json", errors).has_value());
        EXPECT_TRUE(errors.Contains(c.error)) << errors.ToString();
        EXPECT_TRUE(errors.Contains("Content: [economy/resources.json]")) << errors.ToString();
    }
}
