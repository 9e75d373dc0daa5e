/*
 * Checks what the analytics controller records, for which back-end and with which fields, and how
 * the text helpers build level names and scores. Most tests make an AnalyticsRun on a preference
 * store, call Initialize to stand for consent, make one call and compare the last event sent.
 * Initialize itself records three session events, so counts start from three. The install id and
 * the level counters live in the store, which is why two runs on one store behave like two starts
 * of the game.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsRun.h"
#include "services/analytics/AnalyticsTexts.h"

namespace {

using namespace Zuzuvidi::Analytics;
using Testing::AnalyticsRun;
using Fields = std::vector<std::pair<std::string, AnalyticsValue>>;

// Calls each kind of logging before Initialize and expects no event and no stored counter. Until
// then the user id reads "none"; afterwards the installation's id is used both as user id and as
// the attribution customer id.
TEST(AnalyticsController, NothingIsRecordedBeforeConsentAndTheSessionStartsAfterIt) {
    Engine::MemoryPreferenceStore store;
    AnalyticsRun run(store);
    auto& analytics = *run.analytics;
    analytics.SendDesignEvent("pause:01burger__1");
    analytics.SendProgressionEvent(ProgressionStatus::Start, "level", "01burger", "level01");
    analytics.LogLevelStart("1burger_0");
    analytics.LogEquip("Cake", "1burger___0 ", true);
    analytics.LogAttributionAdView("rewarded");
    EXPECT_TRUE(analytics.Sent().empty());
    EXPECT_EQ(analytics.UserId(), "none");
    EXPECT_FALSE(store.HasKey("1burger_0")) << "no iteration is counted before consent";

    analytics.Initialize();
    EXPECT_TRUE(analytics.IsInited());
    EXPECT_EQ(analytics.UserId(), "install-1");
    EXPECT_EQ(analytics.Attribution().CustomerUserId(), "install-1");
    EXPECT_TRUE(analytics.Attribution().Started());
    EXPECT_TRUE(analytics.Attribution().WaitsForCustomerUserId());
    std::vector<std::string> sent;
    for (const auto& event : analytics.Sent()) {
        EXPECT_TRUE(event.fields.empty()) << event.name;
        sent.push_back(event.backend + " " + event.name);
    }
    // The order is part of the check: attribution first, then log, then cloud, each without
    // fields.
    EXPECT_EQ(sent,
              (std::vector<std::string>{"attribution session_start", "log session_start", "cloud app_open"}));
    analytics.Initialize();  // the window answered again
    EXPECT_EQ(analytics.Sent().size(), 3u);
}

// The second run could make "second-id", but the id stored by the first run wins. The inner block
// ends the first run before the second starts, so the store is all they share.
TEST(AnalyticsController, TheInstallIdIsMadeOnceAndKeptAcrossRuns) {
    Engine::MemoryPreferenceStore store;
    {
        AnalyticsRun first(store, "first-id");
        first.analytics->Initialize();
    }
    AnalyticsRun second(store, "second-id");
    second.analytics->Initialize();
    EXPECT_EQ(second.analytics->UserId(), "first-id");
    EXPECT_EQ(RandomInstallId().size(), 32u);
    EXPECT_NE(RandomInstallId(), RandomInstallId());
}

// A level's start, completion and failure share one counter, kept in the store under the level
// text itself. For "1burger_2" the calls give 0 in the first run, then 1, 2 and 3 in the next.
TEST(AnalyticsController, LevelIterationsCountFromZeroPerLevelTextAcrossRuns) {
    Engine::MemoryPreferenceStore store;
    {
        AnalyticsRun run(store);
        run.analytics->Initialize();
        run.analytics->LogLevelStart("1burger_2");
        EXPECT_EQ(run.Last().name, "level_start");
        EXPECT_EQ(run.Last().fields, (Fields{{"iteration", std::int64_t{0}}, {"uid", "install-1"}}));
        run.analytics->LogLevelStart("1burger_3");  // another level keeps its own count
        EXPECT_EQ(run.Last().Field("iteration"), "0");
    }
    AnalyticsRun next(store);
    next.analytics->Initialize();
    next.analytics->LogLevelStart("1burger_2");
    EXPECT_EQ(next.Last().Field("iteration"), "1");
    next.analytics->LogLevelCompleted("1burger_2");
    EXPECT_EQ(next.Last().name, "levelCompleted");
    EXPECT_EQ(next.Last().Field("iteration"), "2");
    next.analytics->LogLevelFailed("1burger_2", 12.5f);
    // The fields are compared as an ordered list: the score comes first and the user id last.
    EXPECT_EQ(next.Last().fields,
              (Fields{{"score", 12.5}, {"iteration", std::int64_t{3}}, {"uid", "install-1"}}));
    // The store holds the number last sent, not the next one. A missing key therefore means that
    // the level hasn't been counted yet, and the first count is 0.
    EXPECT_EQ(store.GetInt("1burger_2"), 3);
}

// The place of use goes into the item's name as a prefix. The level text is passed on unchanged,
// even with its trailing space.
TEST(AnalyticsController, EquipNamesTheBoosterByWhereItWasUsed) {
    const struct {
        bool isInLevel;
        const char* expected;
    } cases[] = {{true, "booster_inlevel_Cake"}, {false, "booster_pregame_Cake"}};
    for (const auto& c : cases) {
        Engine::MemoryPreferenceStore store;
        AnalyticsRun run(store);
        run.analytics->Initialize();
        run.analytics->LogEquip("Cake", "1burger___0 ", c.isInLevel);
        EXPECT_EQ(run.Last().backend, CloudBackendName);
        EXPECT_EQ(run.Last().name, "equip");
        EXPECT_EQ(
            run.Last().fields,
            (Fields{{"equippedItem", c.expected}, {"equippedTo", "1burger___0 "}, {"uid", "install-1"}}));
    }
}

TEST(AnalyticsController, MilestonesSendOnlyTheUserAndLogTheirDescription) {
    Engine::MemoryPreferenceStore store;
    AnalyticsRun run(store);
    run.analytics->Initialize();
    // Created after Initialize, so it captures just what the milestone call logs. The description
    // is found there and not in the event, whose only field is the user id.
    Engine::CapturingLogSink log;
    run.analytics->LogMilestoneAchieved(" foodtruck__1__burger__30");
    EXPECT_EQ(run.Last().name, "milestoneAchieved");
    EXPECT_EQ(run.Last().fields, (Fields{{"uid", "install-1"}}));
    EXPECT_TRUE(log.Contains(" foodtruck__1__burger__30"));
}

// The element's name is accepted by the call but left out of the event, so events can't be told
// apart by element.
TEST(AnalyticsController, UiElementClicksSendTheTypeButNotTheElement) {
    Engine::MemoryPreferenceStore store;
    AnalyticsRun run(store);
    run.analytics->Initialize();
    run.analytics->LogUiElementClicked("UpgradeButton", "ingameCurrency");
    EXPECT_EQ(run.Last().name, "UIElementClicked");
    EXPECT_EQ(run.Last().fields, (Fields{{"type", "ingameCurrency"}, {"uid", "install-1"}}));
}

// LogEvent copies the current user id to attribution before it checks anything else that matters
// here: "stale" becomes "none" although no event is sent and nothing is logged.
TEST(AnalyticsController, LogEventSetsTheCustomerUserIdEvenBeforeInitialize) {
    Engine::MemoryPreferenceStore store;
    AnalyticsRun run(store);
    auto& analytics = *run.analytics;
    analytics.Attribution().SetCustomerUserId("stale");
    Engine::CapturingLogSink log;
    analytics.LogEvent("screenview_splash");
    EXPECT_EQ(analytics.Attribution().CustomerUserId(), "none");
    EXPECT_FALSE(log.Contains("screenview_splash")) << "nothing is logged before Initialize";
    EXPECT_TRUE(analytics.Sent().empty());

    analytics.Initialize();
    // Drops whatever Initialize logged, so that the single entry expected below is the button's.
    log.Clear();
    analytics.LogEvent("button_level_3_play");
    analytics.LogEvent("");
    EXPECT_TRUE(log.Contains("button_level_3_play"));
    EXPECT_EQ(log.Entries().size(), 1u) << "an empty message is ignored";
    // Three session events and the button event make four; the empty message adds neither an event
    // nor a log entry.
    ASSERT_EQ(analytics.Sent().size(), 4u);
    EXPECT_EQ(run.Last().backend, LogBackendName);
    EXPECT_EQ(run.Last().name, "button_level_3_play");
}

// Attribution fields are texts even for numbers and flags, so 120 is sent as "120" and success as
// "true". The user is given under "cuid", where the cloud events use "uid".
TEST(AnalyticsController, AttributionEventsCarryTheirValuesAsTexts) {
    Engine::MemoryPreferenceStore store;
    AnalyticsRun run(store);
    run.analytics->Initialize();
    run.analytics->LogAttributionTutorialCompletion(2, "Tutor1");
    EXPECT_EQ(
        run.Last().fields,
        (Fields{{"success", "true"}, {"tutorial_id", "2"}, {"content", "Tutor1"}, {"cuid", "install-1"}}));
    run.analytics->LogAttributionLevelAchieved(1, 7, 120);
    EXPECT_EQ(run.Last().name, "level_achieved");
    EXPECT_EQ(run.Last().fields,
              (Fields{{"rest_num", "1"}, {"level", "7"}, {"score", "120"}, {"cuid", "install-1"}}));
    run.analytics->LogAttributionAdView("interstitial");
    EXPECT_EQ(run.Last().fields, (Fields{{"type", "interstitial"}, {"cuid", "install-1"}}));
}

TEST(AnalyticsController, ABackEndTurnedOffRecordsNothing) {
    Engine::MemoryPreferenceStore store;
    AnalyticsRun run(store);
    // Set before Initialize, so the cloud session event is suppressed as well and the list for
    // that back-end stays empty.
    run.analytics->SetSwitches({.game = true, .cloud = false, .attribution = true});
    run.analytics->Initialize();
    run.analytics->LogLevelStart("1burger_0");
    run.analytics->SendProgressionEvent(ProgressionStatus::Fail, "level", "01burger", "level01", 3);
    EXPECT_TRUE(run.Of(CloudBackendName).empty());
    ASSERT_EQ(run.Of(GameBackendName).size(), 1u);
    // The status is part of the event name, while the three levels of the progression and the
    // score are fields. The score stays an integer here.
    EXPECT_EQ(run.Last().name, "progression:fail");
    EXPECT_EQ(run.Last().fields, (Fields{{"progression1", "level"},
                                         {"progression2", "01burger"},
                                         {"progression3", "level01"},
                                         {"score", std::int64_t{3}}}));
    // The one attribution event is the session start; neither of the two calls above adds to it.
    EXPECT_EQ(run.Of(AttributionBackendName).size(), 1u);
}

// The start text lowers its number by one (3 gives "_2"), while the failure text keeps it (4 gives
// "_4"). A completion above the limit shows the limit and a plus, so 31 of 30 gives "30+" and
// exactly 30 gives "30". Progression names pad their numbers to two digits.
TEST(AnalyticsTexts, LevelTextsAndScores) {
    EXPECT_EQ(LevelStartText(1, "burger", 3), "1burger_2");
    EXPECT_EQ(LevelCompletedText(2, "pizza", 31, 30), "2_pizza_30+");
    EXPECT_EQ(LevelCompletedText(2, "pizza", 30, 30), "2_pizza_30");
    EXPECT_EQ(LevelFailedText(1, "burger", 4), "1burger_4");
    EXPECT_EQ(TruckProgression(1, "burger") + "/" + LevelProgression(3), "01burger/level03");
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Ordinary rounding would
    // give 3 for the first.
    EXPECT_EQ(ProgressionScore(2.5f), 2);
    EXPECT_EQ(ProgressionScore(3.5f), 4);
    EXPECT_EQ(ProgressionScore(3.4f), 3);
}

}  // namespace
