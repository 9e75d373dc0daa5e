// The daily meta game wired into a run: the level scene's quest observer and the run's achievements hear a
// real level.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Container.h"
#include "level/Level.h"
#include "level/outcome/WinLose.h"
#include "meta/achievements/AchievementTypes.h"
#include "meta/quests/QuestChain.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/GameSession.h"
#include "scenes/windows/LevelWindowsFixture.h"

namespace {

using namespace Zuzuvidi;

TEST(DailySession, AWinCountsItsBaseBerriesForTheQuestAndTheLevelForTheAchievements) {
    Engine::ContentErrors errors;
    auto session = GameSession::Create({}, errors);
    ASSERT_TRUE(session) << errors.ToString();
    // Today's quest is the pool's first EarnBerries quest.
    const auto& pool = session->Content().Daily().quests.quests;
    int earn = -1;
    // The loop ends as soon as earn holds an index. If the first EarnBerries quest stood at 2, the
    // passes for 0 and 1 would leave -1 and the third would store 2.
    for (std::size_t i = 0; i < pool.size() && earn < 0; ++i) {
        earn = pool[i].questType == QuestType::EarnBerries ? static_cast<int>(i) : -1;
    }
    ASSERT_GE(earn, 0);
    // All seven entries name the same quest, so the test does not depend on which one is today's.
    // The chain is stored before Start(), ahead of any play.
    session->Store().SetString(QuestKeys::ActiveDailyQuests, JoinQuestChain(std::vector<int>(7, earn)));

    session->Start();
    session->Advance(0.2);
    // This tap dismisses the start screen, so the win below happens in a level that is being
    // played.
    session->Input().InjectTap({640, 360});
    session->Advance(0.5);
    auto& storage = session->World().ProjectContainer().Get<ResourceStorage>();
    const int before = storage.GetResource(Resource::Glimbleberry);
    session->World().ActiveScene().FindObjectOfType<WinLose>()->WinByCheat();
    session->Advance(2.5);
    const int paid = storage.GetResource(Resource::Glimbleberry) - before;
    ASSERT_GT(paid, 0);
    EXPECT_EQ(session->Store().GetInt(QuestKeys::CurrentProgressKey), paid);
    EXPECT_EQ(
        session->Progress().GetAchievementProgress(Achievements::AchievementGoalType::completeSomeLevels), 1);
    // This goal is compared with the whole balance, not with paid: berries already in the wallet
    // before the win count here, unlike in the quest's progress above.
    EXPECT_EQ(
        session->Progress().GetAchievementProgress(Achievements::AchievementGoalType::accomulateBerries),
        storage.GetResource(Resource::Glimbleberry));
}

// The bonus advertisement triples the win's berries; the quest hears the base amount once more, never the
// added bonus.
TEST(DailySession, ABonusAdvertWinCountsTheBaseBerriesAgainNotTheBonus) {
    WindowsTest::LevelWindowsFixture f(3);
    const auto& pool = f.session->Content().Daily().quests.quests;
    const auto earn = std::find_if(pool.begin(), pool.end(), [](const DailyQuestConfig& quest) {
        return quest.questType == QuestType::EarnBerries;
    });
    ASSERT_NE(earn, pool.end());
    f.session->Store().SetString(QuestKeys::ActiveDailyQuests,
                                 JoinQuestChain(std::vector<int>(7, static_cast<int>(earn - pool.begin()))));
    auto& wallet = f.session->World().ProjectContainer().Get<ResourceStorage>();
    f.Play();
    const int before = wallet.GetResource(Resource::Glimbleberry);
    f.Win();
    ASSERT_EQ(f.Top(), "WinWindow");
    // Taken while the win window has just opened, before the bonus is pressed, so base is the
    // plain win without the advertisement's share.
    const int base = wallet.GetResource(Resource::Glimbleberry) - before;
    ASSERT_GT(base, 0);
    EXPECT_EQ(f.session->Store().GetInt(QuestKeys::CurrentProgressKey), base);
    f.Press("WinWindow", "Bonus");
    // The wallet already holds base, so the advertisement adds two more. With a base of 50 the
    // wallet's gain goes from 50 to 150, while the quest's progress goes from 50 to 100.
    ASSERT_EQ(wallet.GetResource(Resource::Glimbleberry) - before, 3 * base) << "the advertisement paid";
    EXPECT_EQ(f.session->Store().GetInt(QuestKeys::CurrentProgressKey), 2 * base);
}

}  // namespace
