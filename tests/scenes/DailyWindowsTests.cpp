// The three daily windows on the map, opened and pressed where a player's finger lands.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/achievements/AchievementTypes.h"
#include "meta/quests/QuestChain.h"
#include "meta/upgrades/BuyUpgradeWindow.h"
#include "meta/windows/WindowQueries.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/DailyWindowsBuilder.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/offers/OffersSeenToday.h"

namespace {

using namespace Zuzuvidi;

// Holds a session whose days pass under the test's control. The constructor creates it but loads
// no map, so a test can first write quests or achievement progress to the store and then call
// OpenMap(), which builds the windows from them.
class DailyWindows : public ::testing::Test {
protected:
    DailyWindows() {
        Engine::ContentErrors errors;
        SessionOptions options;
        options.clock = &clock;
        session = GameSession::Create(options, errors);
        EXPECT_TRUE(session) << errors.ToString();
        // Twelve levels of the first truck won: every daily feature is open.
        session->Store().SetInt("LevelNum1", 12);
    }

    // Loads the map scene anew on each call. Objects and components found before it belong to the
    // old scene and must be looked up again afterwards.
    void OpenMap() {
        OffersTest::OffersSeenToday(*session);
        session->LoadMap();
        session->Advance(1.0);
    }
    // Taps an object where a finger would and lets the windows fade.
    void Tap(const std::string& path) {
        // The tap goes to a screen point, not to the object itself, so a window lying on top would
        // take it as it would a finger. A failed ASSERT here leaves Tap() alone; the calling test
        // carries on with its next line.
        auto* object = Bot::FindSceneObject(session->World(), path);
        ASSERT_NE(object, nullptr) << path;
        const auto point = Bot::ScreenPointOf(session->World(), *object);
        ASSERT_TRUE(point) << path;
        session->Input().InjectTap(*point);
        session->Advance(0.5);
    }
    std::string Top() { return UI::TopWindowName(session->World().ActiveScene()); }
    // An object that does not exist answers false just like a hidden one, and so does one whose
    // parent is hidden. A path that is expected to be false is therefore best seen as true
    // elsewhere too.
    bool Shown(const std::string& path) {
        auto* object = Bot::FindSceneObject(session->World(), path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    int Berries() {
        return session->World().ProjectContainer().Get<ResourceStorage>().GetResource(Resource::Glimbleberry);
    }
    int Sugar() {
        return session->World().ProjectContainer().Get<ResourceStorage>().GetResource(Resource::Sugar);
    }

    // The session keeps a pointer to this clock through its options. Members are destroyed in
    // reverse order, so the clock must stay declared before the session to outlive it.
    Engine::FakeWallClock clock;
    std::unique_ptr<GameSession> session;
};

TEST_F(DailyWindows, TheQuestsWindowShowsTodaysTaskAndCollectsItOnceItsGoalIsReached) {
    OpenMap();
    Tap(DailyWindowButton("quests"));
    ASSERT_EQ(Top(), "QuestsWindow");
    const std::string today = "DailyUI/QuestsWindow/Panel/Today/";
    const std::string comeBack = "DailyUI/QuestsWindow/Panel/ComeBack";
    auto* collect = Bot::FindSceneObject(session->World(), today + "Collect")->GetComponent<Engine::Button>();
    EXPECT_FALSE(collect->Interactable()) << "nothing done yet";
    EXPECT_TRUE(collect->ShowsDisabledLook()) << "greyed";
    EXPECT_FALSE(Shown(comeBack)) << "today's quest is still to do";
    const auto task =
        Bot::FindSceneObject(session->World(), today + "Task")->GetComponent<Engine::Text>()->GetText();
    EXPECT_NE(task.find("0/"), std::string::npos) << task;
    EXPECT_TRUE(Shown("DailyUI/QuestsWindow/Panel/Days/Day7"));

    // The goal reached in a level, then back on the map.
    Tap("DailyUI/QuestsWindow/Panel/HideButton");
    EXPECT_EQ(Top(), "none");
    // The progress is written straight to the store instead of being earned. The test does not
    // choose today's quest, so the number is large enough to pass whatever goal was drawn.
    session->Store().SetInt(QuestKeys::CurrentProgressKey, 100000);
    OpenMap();
    Tap(DailyWindowButton("quests"));
    EXPECT_TRUE(Shown("DailyUI/QuestsWindow/Panel/Days/Day1/Ready"));
    const int before = Berries() + Sugar();
    Tap(today + "Collect");
    EXPECT_GT(Berries() + Sugar() + session->Progress().GetBoosterCount(Boosters::Cake) +
                  session->Progress().GetBoosterCount(Boosters::BurnProtection) +
                  session->Progress().GetBoosterCount(Boosters::BonusMoney),
              before);
    EXPECT_TRUE(Shown("DailyUI/QuestsWindow/Panel/Days/Day1/Check"));
    // Collected, as the gifts window says it: no button left to press, a word on when the next quest comes.
    EXPECT_FALSE(Shown(today + "Collect"));
    EXPECT_TRUE(Shown(comeBack));
    EXPECT_TRUE(Shown(today + "Timer"));
    // The map was built again: its own collect button.
    collect = Bot::FindSceneObject(session->World(), today + "Collect")->GetComponent<Engine::Button>();
    // The button is hidden by now, yet FindSceneObject still finds it, so this checks that it is
    // also switched off and not merely out of sight.
    EXPECT_FALSE(collect->Interactable());
    EXPECT_EQ(session->Store().GetInt(QuestKeys::CompleteInARow), 1);

    // Past midnight with the map still open, the next quest comes with its button back.
    Tap("DailyUI/QuestsWindow/Panel/HideButton");
    clock.Advance(Engine::TimeSpan(1, 0, 0, 0));
    // No OpenMap() here: the half second gives the map that is already open the frames it needs to
    // notice the new date and bring out the next quest.
    session->Advance(0.5);
    Tap(DailyWindowButton("quests"));
    ASSERT_EQ(Top(), "QuestsWindow");
    EXPECT_TRUE(Shown(today + "Collect"));
    EXPECT_FALSE(Shown(comeBack));
}

TEST_F(DailyWindows, AnUpgradeBoughtInTheShopCountsForAnUpgradeQuest) {
    const auto& pool = session->Content().Daily().quests.quests;
    const auto upgrade = std::find_if(pool.begin(), pool.end(), [](const DailyQuestConfig& quest) {
        return quest.questType == QuestType::UpgradeTheFoodTruck;
    });
    ASSERT_NE(upgrade, pool.end());
    const int index = static_cast<int>(upgrade - pool.begin());
    session->Store().SetString(QuestKeys::ActiveDailyQuests, JoinQuestChain(std::vector<int>(7, index)));
    // The stored date has to be the fake clock's current day. Otherwise the quests would count as
    // an earlier day's and a new draw could replace the chain set above.
    session->Store().SetString(QuestKeys::LastActivationDate, "20240101");  // drawn today: kept
    OpenMap();
    auto* buyWindow = session->World().ActiveScene().FindObjectOfType<UI::BuyUpgradeWindow>(true);
    ASSERT_NE(buyWindow, nullptr);
    const auto& items = session->Content().Restaurant(1)->upgrades;
    ASSERT_FALSE(items.empty());
    // Raising the event by hand leaves the payment out, so the wallet's balance plays no part. One
    // call stands for one upgrade and moves the quest's progress from 0 to 1.
    buyWindow->BuyUpgradeHandler(*items.front());  // what the window raises once it has paid
    EXPECT_EQ(session->Store().GetInt(QuestKeys::CurrentProgressKey), 1);
}

TEST_F(DailyWindows, TheGiftOfTheDayIsCollectedOnceAndTheCardTurnsReceived) {
    OpenMap();
    Tap(DailyWindowButton("rewards"));
    ASSERT_EQ(Top(), "RewardsWindow");
    const std::string card = "DailyUI/RewardsWindow/Panel/Strip/Day1/";
    EXPECT_TRUE(Shown(card + "Green"));
    EXPECT_FALSE(Shown(card + "Check"));
    EXPECT_TRUE(Shown("DailyUI/RewardsWindow/Panel/Strip/Day3/Gift")) << "a later gift is wrapped";
    const int before = Berries();
    Tap("DailyUI/RewardsWindow/Panel/Collect");
    // Day1 on the strip is entry 0 of the configured rewards. The comparison in berries holds as
    // long as that first gift is paid in berries.
    EXPECT_EQ(Berries(), before + session->Content().Daily().rewards.dailyRewards[0].Count);
    EXPECT_TRUE(Shown(card + "Check"));
    EXPECT_FALSE(Shown("DailyUI/RewardsWindow/Panel/Collect"));
    EXPECT_TRUE(Shown("DailyUI/RewardsWindow/Panel/ComeBack"));

    // The next day, on the map again: the second gift.
    clock.Advance(Engine::TimeSpan(1, 0, 0, 0));
    // The clock moves on before the map is loaded, so the new scene is built on the second day and
    // Day2 becomes the green card.
    OpenMap();
    Tap(DailyWindowButton("rewards"));
    EXPECT_TRUE(Shown("DailyUI/RewardsWindow/Panel/Strip/Day2/Green"));
    EXPECT_TRUE(Shown("DailyUI/RewardsWindow/Panel/Collect"));
}

TEST_F(DailyWindows, AClaimableAchievementIsListedFirstAndItsClaimPaysOnce) {
    using Goal = Achievements::AchievementGoalType;
    // Set before the map opens, so the list is already sorted with this achievement in Row1 when
    // the window is shown. A progress of 1 is enough to make it claimable.
    session->Progress().SetAchievementProgress(Goal::useBooster_delivery, 1);
    OpenMap();
    Tap(DailyWindowButton("achievements"));
    ASSERT_EQ(Top(), "AchievementsWindow");
    const std::string row = "DailyUI/AchievementsWindow/Panel/Rows/Row1/";
    EXPECT_TRUE(Shown(row + "Claim"));
    const auto title =
        Bot::FindSceneObject(session->World(), row + "Title")->GetComponent<Engine::Text>()->GetText();
    EXPECT_EQ(title, "Express Service");
    const int boosters = session->Progress().GetBoosterCount(Boosters::AutoDelivery);
    Tap(row + "Claim");
    // The claim is measured as a difference, so boosters owned beforehand do not matter: owning 3
    // before would mean 5 after.
    EXPECT_EQ(session->Progress().GetBoosterCount(Boosters::AutoDelivery), boosters + 2);
    EXPECT_EQ(session->Progress().GetAchievementIsRewarded(Goal::useBooster_delivery), 1);
    // Listed again: nothing is claimable now, the claimed row is done where it stands.
    EXPECT_FALSE(Shown(row + "Claim"));
    EXPECT_TRUE(Shown(row + "Done"));
    // Turning the page comes last because the Row1 checks above refer to the achievements of the
    // first page.
    Tap("DailyUI/AchievementsWindow/Panel/Next");
    EXPECT_EQ(Bot::FindSceneObject(session->World(), "DailyUI/AchievementsWindow/Panel/Page")
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "2/3");
}

}  // namespace
