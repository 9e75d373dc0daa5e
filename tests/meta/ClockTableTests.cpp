// The wall clock moved by minutes, days and years, while the game runs and between two runs, for everything
// that counts time: lives, upgrade deliveries, daily quests and daily gifts. Each table row is a case and
// what the player then sees. Whatever the move, no countdown is negative or longer than its period, no count
// passes its maximum, and nothing is paid twice.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/time/WallClock.h"
#include "meta/DailyEvents.h"
#include "meta/quests/DailyQuests.h"
#include "meta/rewards/DailyRewardsCalendar.h"
#include "progress/ProgressManager.h"
#include "progress/profile/PlayerProfile.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/Lives.h"
#include "progress/resources/ResourceStorage.h"

namespace {

using namespace Zuzuvidi;
using Engine::TimeSpan;

enum class When { DuringTheRun, BetweenRuns };

struct ClockCase {
    const char* move;
    TimeSpan by;
    When when;
    const char* gives;
};

const TimeSpan Minute = TimeSpan::FromMinutes(1);
const TimeSpan Day = TimeSpan::FromDays(1);
const TimeSpan Year = TimeSpan::FromDays(365);

TimeSpan Times(int n, TimeSpan span) {
    return TimeSpan::FromTicks(n * span.Ticks());
}

std::string Clock(double seconds) {
    const auto whole = static_cast<long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
    return text;
}

std::string HoursAndMinutes(TimeSpan span) {
    const auto minutes = static_cast<long>(span.TotalSeconds()) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
    return text;
}

// One start of the game over a store and a local clock (UTC+2) that outlive it.
struct GameRun {
    GameRun(Engine::PreferenceStore& store, const Engine::WallClock& clock)
        : profiles(store, clock),
          progress(profiles, store, clock),
          wallet(progress, ResourceLimits::Unlimited()) {
        profiles.Initialize();
    }
    Profile::ProfileManager profiles;
    ProgressManager progress;
    ResourceStorage wallet;
};

class ClockTable : public ::testing::Test {
protected:
    ClockTable()
        : clock(Engine::DateTime(2024, 3, 10, 10, 0, 0, Engine::DateTimeKind::Utc), TimeSpan(2, 0, 0)) {
        Start();
    }
    void Start() {
        run.reset();
        run = std::make_unique<GameRun>(store, clock);
    }
    // Moves the clock, and for a move between runs quits the game first and starts it again after.
    void Move(const ClockCase& c) {
        if (c.when == When::BetweenRuns) {
            run->profiles.Save();
            run.reset();
        }
        clock.Advance(c.by);
        if (c.when == When::BetweenRuns) {
            Start();
        }
    }
    ProgressManager& Progress() { return run->progress; }
    // A player with no save, at noon on 10 March; the game not started yet.
    void NewPlayer() {
        run.reset();
        store.DeleteAll();
        clock.SetLocalNow(Engine::DateTime(2024, 3, 10, 12, 0, 0));
    }
    static std::string Name(const ClockCase& c) {
        return std::string(c.move) + (c.when == When::BetweenRuns ? " between runs" : " during the run");
    }

    Engine::MemoryPreferenceStore store;
    Engine::FakeWallClock clock;
    std::unique_ptr<GameRun> run;
};

// Lives: three of five, the refill running for 10 minutes, when the clock moves. The countdown is what the
// lives counter shows. Moving the clock back takes a life per whole 30 minutes (it never earns one); the
// part of a period it moves back starts the period again.
TEST_F(ClockTable, Lives) {
    const ClockCase cases[] = {
        {"+1 minute", Minute, When::DuringTheRun, "3 lives, next in 19:00"},
        {"-1 minute", -Minute, When::DuringTheRun, "3 lives, next in 21:00"},
        {"-15 minutes", -Times(15, Minute), When::DuringTheRun, "3 lives, next in 30:00"},
        {"-15 minutes", -Times(15, Minute), When::BetweenRuns, "3 lives, next in 30:00"},
        {"+25 minutes", Times(25, Minute), When::DuringTheRun, "4 lives, next in 25:00"},
        {"+1 day", Day, When::DuringTheRun, "5 lives, full"},
        {"+1 day", Day, When::BetweenRuns, "5 lives, full"},
        {"-1 day", -Day, When::DuringTheRun, "0 lives, next in 30:00"},
        {"-1 day", -Day, When::BetweenRuns, "0 lives, next in 30:00"},
        {"+1 year", Year, When::BetweenRuns, "5 lives, full"},
        {"-1 year", -Year, When::BetweenRuns, "0 lives, next in 30:00"},
        {"+10 years", Times(10, Year), When::BetweenRuns, "5 lives, full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c));
        NewPlayer();
        Start();
        Progress().SubtractLife();
        Progress().SubtractLife();
        clock.Advance(Times(10, Minute));
        Move(c);
        const int lives = Progress().GetLives();
        std::string gives = std::to_string(lives) + " lives, ";
        if (lives >= Lives::MaxLives) {
            gives += "full";
        } else {
            const double left =
                Lives::SecondsForLife - (clock.Now() - Progress().GetLivesTime()).TotalSeconds();
            EXPECT_GE(left, 0.0);
            EXPECT_LE(left, Lives::SecondsForLife);
            gives += "next in " + Clock(left);
        }
        EXPECT_EQ(gives, c.gives);
        // The game goes on: a later move forward by a day fills them, never above five.
        clock.Advance(Day);
        EXPECT_EQ(Progress().GetLives(), Lives::MaxLives);
    }
}

// An upgrade delivery of 10 minutes, on its way for 2 minutes, when the clock moves. A clock set back before
// the delivery started restarts its wait; it never waits longer than the delivery takes.
TEST_F(ClockTable, UpgradeDeliveries) {
    const ClockCase cases[] = {
        {"+1 minute", Minute, When::DuringTheRun, "on its way, 07:00 left"},
        {"-1 minute", -Minute, When::DuringTheRun, "on its way, 09:00 left"},
        {"-5 minutes", -Times(5, Minute), When::DuringTheRun, "on its way, 10:00 left"},
        {"-5 minutes", -Times(5, Minute), When::BetweenRuns, "on its way, 10:00 left"},
        {"+1 day", Day, When::DuringTheRun, "deliverable"},
        {"+1 day", Day, When::BetweenRuns, "deliverable"},
        {"-1 day", -Day, When::DuringTheRun, "on its way, 10:00 left"},
        {"-1 year", -Year, When::BetweenRuns, "on its way, 10:00 left"},
        {"+10 years", Times(10, Year), When::BetweenRuns, "deliverable"},
    };
    constexpr int Duration = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c));
        NewPlayer();
        Start();
        Progress().AddDeliveryNote(std::make_shared<Profile::DeliveryNote>("Grill1", clock.Now(), Duration));
        run->profiles.Save();
        clock.Advance(Times(2, Minute));
        Move(c);
        auto& notes = Progress().GetDeliveryNotes();
        ASSERT_EQ(notes.size(), 1u);
        const auto& note = *notes.front();
        std::string gives;
        if (note.IsComplete(clock)) {
            gives = "deliverable";
        } else {
            const int left = note.GetSecondsLeft(clock);
            EXPECT_GE(left, 0);
            EXPECT_LE(left, Duration);
            gives = "on its way, " + Clock(left);
            gives += " left";
        }
        EXPECT_EQ(gives, c.gives);
        // Ten minutes later, whatever happened, it has arrived.
        clock.Advance(Times(10, Minute));
        EXPECT_TRUE(Progress().GetDeliveryNotes().front()->IsComplete(clock));
    }
}

// Today's quest collected at noon on 10 March, when the clock moves. "Collectable" means its reward can be
// taken now. A day the clock returns to after a collection never pays again, and the countdown to the next
// quest is never longer than a day.
TEST_F(ClockTable, DailyQuests) {
    const ClockCase cases[] = {
        {"+1 minute", Minute, When::DuringTheRun, "collected, next in 11:59"},
        {"+1 day", Day, When::DuringTheRun, "collectable"},
        {"+1 day", Day, When::BetweenRuns, "collectable"},
        {"-1 minute", -Minute, When::DuringTheRun, "collected, next in 12:01"},
        {"-1 day", -Day, When::DuringTheRun, "collected, next in 12:00"},
        {"-1 day", -Day, When::BetweenRuns, "collected, next in 12:00"},
        {"-1 year", -Year, When::BetweenRuns, "collected, next in 12:00"},
        {"+1 year", Year, When::BetweenRuns, "collectable"},
        {"+10 years", Times(10, Year), When::DuringTheRun, "collectable"},
    };
    QuestList pool;
    for (const auto difficulty :
         {DifficultyType::Easy, DifficultyType::Easy, DifficultyType::Easy, DifficultyType::Normal,
          DifficultyType::Normal, DifficultyType::Hard, DifficultyType::Hard}) {
        DailyQuestConfig quest;
        quest.difficulty = difficulty;
        quest.questType = QuestType::MakeDrink;
        quest.goal = 3;
        quest.rewardType = RewardType::Berries;
        quest.rewardAmount = 10;
        quest.localeKey = "quest_test";
        quest.sprite = "ui/hud/berry";
        pool.quests.push_back(quest);
    }
    Engine::Random random(7);
    DailyEvents events;
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c));
        NewPlayer();
        store.SetInt("LevelNum1", DailyQuests::UnlockLevels);
        Start();
        std::optional<DailyQuests> quests;
        quests.emplace(Progress(), run->wallet, pool, random, events);
        quests->Start();
        store.SetInt(QuestKeys::CurrentProgressKey, quests->ActiveQuest()->goal);
        ASSERT_TRUE(quests->GetReward());
        const int berries = run->wallet.GetResource(Resource::Glimbleberry);
        Move(c);
        if (c.when == When::BetweenRuns) {
            quests.emplace(Progress(), run->wallet, pool, random, events);
            quests->Start();
        } else {
            quests->Tick();  // what the map does every frame
        }
        // Whatever the day, the player then reaches the goal again.
        store.SetInt(QuestKeys::CurrentProgressKey, quests->ActiveQuest()->goal);
        std::string gives;
        if (quests->CanCollect()) {
            gives = "collectable";
        } else {
            EXPECT_GE(quests->RemainingTime(), TimeSpan());
            EXPECT_LE(quests->RemainingTime(), Day);
            gives = "collected, next in " + HoursAndMinutes(quests->RemainingTime());
        }
        EXPECT_EQ(gives, c.gives);
        const bool paid = quests->GetReward();
        EXPECT_EQ(paid, gives == "collectable");
        EXPECT_FALSE(quests->GetReward()) << "paid twice";
        EXPECT_EQ(run->wallet.GetResource(Resource::Glimbleberry), berries + (paid ? 10 : 0));
    }
}

// The first daily gift collected on 10 March, when the clock moves and the map checks the calendar (it does
// when it starts; during the run the gift window keeps what it checked). The streak goes on the next day and
// starts again after a missed one.
TEST_F(ClockTable, DailyGifts) {
    const ClockCase cases[] = {
        {"+1 minute", Minute, When::DuringTheRun, "gift 1 taken"},
        {"+1 day", Day, When::DuringTheRun, "gift 1 taken"},
        {"+1 day", Day, When::BetweenRuns, "gift 2 offered"},
        {"+2 days", Times(2, Day), When::BetweenRuns, "gift 1 offered"},
        {"-1 day", -Day, When::BetweenRuns, "gift 1 taken"},
        {"-1 year", -Year, When::BetweenRuns, "gift 1 taken"},
        {"+1 year", Year, When::BetweenRuns, "gift 1 offered"},
        {"+10 years", Times(10, Year), When::BetweenRuns, "gift 1 offered"},
    };
    DailyRewards::RewardsData data;
    data.unlockAfterLevel = 0;
    for (int i = 0; i < 7; ++i) {
        DailyRewards::DailyReward gift;
        gift.Sprite = "ui/hud/berry";
        gift.addResources = true;
        gift.Resources = Resource::Glimbleberry;
        gift.Count = 10 * (i + 1);
        data.dailyRewards.push_back(gift);
    }
    DailyEvents events;
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c));
        NewPlayer();
        Start();
        std::optional<DailyRewards::DailyRewardsCalendar> calendar;
        calendar.emplace(Progress(), run->wallet, data, events);
        calendar->CheckDailyReward();
        ASSERT_TRUE(calendar->GiveReward());
        Move(c);
        if (c.when == When::BetweenRuns) {
            calendar.emplace(Progress(), run->wallet, data, events);
            calendar->CheckDailyReward();
        }
        const int berries = run->wallet.GetResource(Resource::Glimbleberry);
        const int index = calendar->CurrentRewardIndex();
        const bool taken = calendar->StateOf(index) == DailyRewards::DayState::Received;
        EXPECT_EQ("gift " + std::to_string(index + 1) + (taken ? " taken" : " offered"), c.gives);
        EXPECT_EQ(calendar->GiveReward(), !taken);
        EXPECT_FALSE(calendar->GiveReward()) << "paid twice";
        EXPECT_EQ(run->wallet.GetResource(Resource::Glimbleberry), berries + (taken ? 0 : 10 * (index + 1)));
    }
}

}  // namespace
