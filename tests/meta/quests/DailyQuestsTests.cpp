#include "meta/quests/DailyQuests.h"

#include <gtest/gtest.h>

#include <set>

#include "meta/quests/QuestChain.h"
#include "meta/support/MetaFixture.h"

using namespace Zuzuvidi;
namespace Keys = Zuzuvidi::QuestKeys;

namespace {

DailyQuestConfig Quest(DifficultyType difficulty, QuestType type, int goal, RewardType reward, int amount) {
    DailyQuestConfig quest;
    quest.difficulty = difficulty;
    quest.questType = type;
    quest.goal = goal;
    quest.rewardType = reward;
    quest.rewardAmount = amount;
    quest.localeKey = "quest_test";
    quest.sprite = "ui/hud/berry";
    return quest;
}

// Four easy, two normal and two hard quests, each paying berries: 10, 20, ... by pool index.
QuestList Pool() {
    QuestList pool;
    const DifficultyType difficulties[] = {
        DifficultyType::Easy,   DifficultyType::Easy,   DifficultyType::Easy, DifficultyType::Easy,
        DifficultyType::Normal, DifficultyType::Normal, DifficultyType::Hard, DifficultyType::Hard};
    int i = 0;
    for (const auto difficulty : difficulties) {
        pool.quests.push_back(Quest(difficulty, QuestType::MakeDrink, 3, RewardType::Berries, 10 * ++i));
    }
    return pool;
}

class DailyQuestsTests : public Testing::MetaFixture {
protected:
    DailyQuestsTests() {
        store.SetInt("LevelNum1", DailyQuests::UnlockLevels);
        At(10);
    }

    DailyQuests& Open() {
        quests.emplace(progress, wallet, pool, random, events);
        quests->Start();
        return *quests;
    }
    // Reaches today's goal the way the observers do.
    void Play() { store.SetInt(Keys::CurrentProgressKey, quests->ActiveQuest()->goal); }
    // Opens the map, plays today's quest and collects it.
    void CollectToday() {
        Open();
        Play();
        ASSERT_TRUE(quests->GetReward());
    }
    std::string Chain() const { return store.GetString(Keys::ActiveDailyQuests); }

    QuestList pool = Pool();
    std::optional<DailyQuests> quests;
};

TEST_F(DailyQuestsTests, LockedUntilNineLevelsOfTheFirstRestaurantAreWon) {
    store.SetInt("LevelNum1", DailyQuests::UnlockLevels - 1);
    store.SetString(Keys::ActiveQuests, "old");
    Open();
    EXPECT_FALSE(quests->IsUnlocked());
    EXPECT_EQ(quests->ActiveQuest(), nullptr);
    EXPECT_FALSE(store.HasKey(Keys::ActiveDailyQuests));
    EXPECT_FALSE(store.HasKey(Keys::ActiveQuests));  // the older key goes at every start
    store.SetInt("LevelNum1", DailyQuests::UnlockLevels);
    Open();
    EXPECT_TRUE(quests->IsUnlocked());
}

TEST_F(DailyQuestsTests, FirstStartDrawsAChainOfThreeEasyTwoNormalTwoHardWithDayOneActive) {
    Open();
    EXPECT_EQ(store.GetString(Keys::LastActivationDate), "20240310");
    const auto indexes = ParseQuestChain(Chain());
    ASSERT_EQ(indexes.size(), 7u);
    EXPECT_EQ(std::set<int>(indexes.begin(), indexes.end()).size(), 7u) << "no quest twice: " << Chain();
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(pool.quests[static_cast<std::size_t>(indexes[static_cast<std::size_t>(day)])].difficulty,
                  ChainDayDifficulty(day))
            << "day " << day + 1;
    }
    EXPECT_EQ(quests->DaysPassed(), 0);
    EXPECT_EQ(quests->ActiveQuest(), quests->ActiveQuests()[0]);
    EXPECT_FALSE(quests->CanCollect());
    EXPECT_EQ(quests->RemainingTime(), Engine::TimeSpan(12, 0, 0));
}

TEST_F(DailyQuestsTests, CollectingNeedsTheGoalAndPaysOnce) {
    Open();
    EXPECT_FALSE(quests->GetReward());
    store.SetInt(Keys::CurrentProgressKey, 2);
    EXPECT_FALSE(quests->CanCollect());
    store.SetInt(Keys::CurrentProgressKey, 3);
    EXPECT_EQ(quests->DayState(0), QuestDayState::ReadyToCollect);
    const int reward = quests->ActiveQuest()->rewardAmount;
    ASSERT_TRUE(quests->GetReward());
    EXPECT_EQ(Berries(), reward);
    EXPECT_EQ(store.GetInt(Keys::CompleteInARow), 1);
    EXPECT_EQ(store.GetInt(Keys::IsQuestRewardedKey), 1);
    EXPECT_EQ(store.GetString(Keys::LastClaimedDateKey), "20240310");
    EXPECT_EQ(store.GetInt(Keys::CurrentProgressKey), 0);
    EXPECT_EQ(quests->DayState(0), QuestDayState::Done);
    // Progress made later the same day counts towards tomorrow's quest and pays nothing today.
    Play();
    EXPECT_FALSE(quests->GetReward());
    Open();
    EXPECT_FALSE(quests->GetReward());
    EXPECT_EQ(Berries(), reward);
}

TEST_F(DailyQuestsTests, AChainContinuesAcrossMidnightAndStartsOverWhenADayIsSkipped) {
    At(10, 23, 59);
    CollectToday();
    const std::string chain = Chain();
    const auto second = quests->ActiveQuests()[1];

    At(11, 0, 1);
    Open();
    EXPECT_EQ(Chain(), chain);
    EXPECT_EQ(quests->DaysPassed(), 1);
    EXPECT_EQ(quests->ActiveQuest(), second);
    EXPECT_FALSE(quests->IsRewarded());

    // Collected on day 1 at 23:59, next opened on day 3: a new chain from its first day.
    At(12, 0, 1);
    Open();
    EXPECT_EQ(quests->DaysPassed(), 0);
    EXPECT_EQ(store.GetInt(Keys::CompleteInARow), 0);
    EXPECT_EQ(store.GetString(Keys::LastActivationDate), "20240312");
}

TEST_F(DailyQuestsTests, ADayOneQuestLeftUncollectedDrawsANewChainTheNextDay) {
    Open();
    const std::string chain = Chain();
    Open();
    EXPECT_EQ(Chain(), chain) << "the same day keeps the chain";
    At(11);
    Open();
    EXPECT_EQ(store.GetString(Keys::LastActivationDate), "20240311");
    EXPECT_EQ(quests->DaysPassed(), 0);
}

TEST_F(DailyQuestsTests, TheSeventhQuestPaysFiftySugarRaisesTheEventAndTheNextStartDrawsANewChain) {
    int berries = 0;
    for (int day = 10; day < 17; ++day) {
        At(day);
        Open();
        EXPECT_EQ(quests->DaysPassed(), day - 10);
        berries += quests->ActiveQuest()->rewardAmount;
        Play();
        ASSERT_TRUE(quests->GetReward());
        EXPECT_EQ(questChainsCompleted, day == 16 ? 1 : 0);
    }
    EXPECT_EQ(Berries(), berries);
    EXPECT_EQ(Sugar(), DailyQuests::ChainBonusSugar);
    EXPECT_EQ(store.GetInt(Keys::CompleteInARow), 7);

    Open();  // the same day: a new chain, today already collected
    EXPECT_EQ(quests->DaysPassed(), 0);
    EXPECT_FALSE(quests->CanCollect());
    At(17);
    Open();
    EXPECT_EQ(quests->DaysPassed(), 0);
    EXPECT_FALSE(quests->IsRewarded());
    EXPECT_EQ(questChainsCompleted, 1);
    EXPECT_EQ(Sugar(), DailyQuests::ChainBonusSugar);
}

TEST_F(DailyQuestsTests, AStoredChainThatDoesNotNameSevenQuestsIsDrawnAgain) {
    struct Case {
        const char* stored;
        bool kept;
    };
    const Case cases[] = {
        {"0,1,2,4,6,3,7", true},
        {" 0, 1 ,2,4,6,3,7", true},  // spaces around numbers read
        {"0,1,2,4,6,3", false},      // six days
        {"0,1,2,x,4,6,3", false},    // a part that is no number is left out, six remain
        {"0,1,2,4,6,3,99", false},   // an index outside the pool
        {"0,1,2,4,6,3,-1", false},   //
        {"0,1,2,4,6,3,7,5", false},  // eight days
        {"", false},                 // nothing stored
    };
    for (const auto& c : cases) {
        store.SetString(Keys::ActiveDailyQuests, c.stored);
        store.SetString(Keys::LastActivationDate, "20240310");
        store.SetInt(Keys::CompleteInARow, 2);
        Open();
        ASSERT_EQ(quests->ActiveQuests().size(), 7u) << c.stored;
        if (c.kept) {
            EXPECT_EQ(quests->DaysPassed(), 2) << c.stored;
        } else {
            EXPECT_EQ(ParseQuestChain(Chain()).size(), 7u) << c.stored;
            EXPECT_EQ(quests->DaysPassed(), 0) << c.stored;
            EXPECT_EQ(quests->ActiveQuest(), quests->ActiveQuests()[0]) << c.stored;
        }
    }
}

TEST_F(DailyQuestsTests, MidnightStartsTheControllerAgain) {
    At(10, 23, 59);
    CollectToday();
    EXPECT_FALSE(quests->Tick());
    EXPECT_EQ(quests->RemainingTime(), Engine::TimeSpan(0, 1, 0));
    At(11, 0, 0);
    EXPECT_TRUE(quests->Tick());
    EXPECT_EQ(quests->DaysPassed(), 1);
    EXPECT_FALSE(quests->IsRewarded());
    EXPECT_EQ(quests->RemainingTime(), Engine::TimeSpan(24, 0, 0));
}

// Moving the clock by days back and forth, collecting whenever the game lets it: each calendar day pays at
// most one quest, and a day is never paid again after the clock returns to it.
TEST_F(DailyQuestsTests, TheClockMovedBackOrForwardNeverPaysADayTwice) {
    struct Visit {
        int day;
        bool play;  // reaches the goal before trying to collect, else has no progress
    };
    // Forward, back right after a collection, back after a visit that reset the day, far forward, back.
    const Visit visits[] = {{10, true}, {9, true},  {10, true}, {11, false}, {9, true},
                            {10, true}, {11, true}, {8, true},  {11, true},  {14, true},
                            {12, true}, {14, true}, {15, true}};
    std::set<int> paidDays;
    for (const auto& visit : visits) {
        At(visit.day);
        Open();
        if (visit.play) {
            Play();
        } else {
            store.SetInt(Keys::CurrentProgressKey, 0);
        }
        if (quests->GetReward()) {
            EXPECT_TRUE(paidDays.insert(visit.day).second) << "day " << visit.day << " paid twice";
        }
        EXPECT_FALSE(quests->GetReward());
    }
    // Only days later than every collection before them pay.
    EXPECT_EQ(paidDays, (std::set<int>{10, 11, 14, 15}));
}

}  // namespace

namespace {

TEST(QuestListContent, APoolThatCannotFillAChainIsRefusedNamingTheDifficulty) {
    const std::string quest =
        R"({"questType": "MakeDrink", "difficulty": "Hard", "goal": 5, "localeKey": "k", "rewardType": "Berries",
            "rewardAmount": 10, "sprite": "ui/hud/berry"})";
    Engine::ContentErrors errors;
    EXPECT_FALSE(LoadQuestList(R"({"quests": [)" + quest + "]}", "meta/quests.json", errors));
    EXPECT_TRUE(errors.Contains("[meta/quests.json] quests: a chain needs 3 Easy quests, the pool has 0"))
        << errors.ToString();
    EXPECT_TRUE(errors.Contains("a chain needs 2 Hard quests, the pool has 1")) << errors.ToString();
}

}  // namespace
