// The assistant window's rules without a screen: what it opens on, activating, raising a level for Sugar, the
// portraits' unlock, and the masters' help bought for Sugar or an advert.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/boosters/AssistantsConfig.h"
#include "meta/assists/AssistChoice.h"
#include "meta/assists/AssistUnlock.h"
#include "meta/assists/MastersHelp.h"
#include "meta/support/MetaFixture.h"
#include "meta/windows/WindowAnalytics.h"
#include "progress/resources/WinPayout.h"

namespace {

using Zuzuvidi::AssistantsConfig;
using Zuzuvidi::AssistGrade;
using Zuzuvidi::GlimbleAssist;
using Zuzuvidi::Resource;
using Zuzuvidi::UI::AssistChoice;
using Zuzuvidi::UI::AssistUnlock;
using Zuzuvidi::UI::MastersHelp;
using Zuzuvidi::UI::UpgradeResult;

// Keeps progression events only, as "p1 p2 p3"; the status and the optional number are dropped.
// The other overrides are empty because these tests don't look at them.
class ProgressionRecorder : public Zuzuvidi::UI::IWindowAnalytics {
public:
    std::vector<std::string> progressions;
    void LogEvent(const std::string&) override {}
    void LogLevelStart(const std::string&) override {}
    void LogLevelCompleted(const std::string&) override {}
    void LogLevelFailed(const std::string&, float) override {}
    void LogMilestoneAchieved(const std::string&) override {}
    void LogAttributionLevelAchieved(int, int, int) override {}
    void SendProgressionEvent(Zuzuvidi::UI::ProgressionStatus, const std::string& p1, const std::string& p2,
                              const std::string& p3, std::optional<int>) override {
        progressions.push_back(p1 + " " + p2 + " " + p3);
    }
    void SendDesignEvent(const std::string&) override {}
};

// A grade's price and difference text describe the step to the next grade: 10 leads from level 0
// to 1, 20 from level 1 to 2. The last grade has nowhere to go, hence its price of 0 and empty
// text.
std::vector<AssistGrade> ThreeGrades(const std::string& sign) {
    return {AssistGrade(0.1f, 10, sign + "10%", sign + "5%"),
            AssistGrade(0.15f, 20, sign + "15%", sign + "5%"), AssistGrade(0.2f, 0, sign + "20%", "")};
}

class AssistChoiceTest : public Zuzuvidi::Testing::MetaFixture {
protected:
    // Declaration order matters here: members are initialised from top to bottom, so the config
    // and the recorder must stand before the choice built from them. The middle list, with the
    // minus signs, is the one SpeedUp reads.
    AssistantsConfig config{ThreeGrades("+"), ThreeGrades("-"), ThreeGrades("+")};
    ProgressionRecorder analytics;
    AssistChoice choice{config, progress, wallet, &analytics};
};

// The assistant shown and the assistant chosen are separate: the window has to show something, so
// it falls back to SpeedUp, but no check mark may suggest that it is active.
TEST_F(AssistChoiceTest, OpensOnSpeedUpWithoutCheckMarkWhileNoAssistantIsChosen) {
    const auto& info = choice.Open();
    EXPECT_EQ(info.Assist, GlimbleAssist::SpeedUp);
    EXPECT_EQ(choice.Checkmarked(), GlimbleAssist::None);
    EXPECT_FALSE(info.IsChosen);  // the activate button is enabled
    EXPECT_EQ(info.ActivateTextKey, "ui_button_activ");
    EXPECT_EQ(info.NameKey, "ui_glimble_head1");
    EXPECT_EQ(info.DescriptionKey, "ui_glimble_txt1");
    EXPECT_EQ(info.ValueForUser, "-10%");
}

TEST_F(AssistChoiceTest, ActivatingMovesTheCheckMarkAndRaisesTheChangeOnce) {
    progress.SetGlimbleAssist(GlimbleAssist::SpeedUp);
    std::vector<GlimbleAssist> changes;
    // Subscribed after the setup has set SpeedUp, so that the list holds only the change made by
    // activating.
    auto subscription =
        progress.ChangeAssistHandler.Subscribe([&](GlimbleAssist a) { changes.push_back(a); });
    choice.Open();
    EXPECT_EQ(choice.Checkmarked(), GlimbleAssist::SpeedUp);
    // Selecting only changes what is shown. The choice is stored, and listeners are told, in
    // Activate.
    EXPECT_FALSE(choice.Select(GlimbleAssist::AddWaitingTime).IsChosen);

    const auto& info = choice.Activate();
    EXPECT_EQ(changes, std::vector<GlimbleAssist>{GlimbleAssist::AddWaitingTime});
    EXPECT_EQ(choice.Checkmarked(), GlimbleAssist::AddWaitingTime);
    EXPECT_TRUE(info.IsChosen);  // the activate button is disabled
    EXPECT_EQ(info.ActivateTextKey, "ui_button_activd");
    // The window opens again on the chosen one.
    EXPECT_EQ(choice.Open().Assist, GlimbleAssist::AddWaitingTime);
}

// Starts one step below the top: at level 1 the step costs 20 of the 25 Sugar and leaves 5. At
// level 2 the texts about a next grade must be empty, as there is none to describe.
TEST_F(AssistChoiceTest, TheLastUpgradeShowsTheMaximumBadge) {
    progress.AddAssistLevel(GlimbleAssist::BonusMoney);
    wallet.AddResource(Resource::Sugar, 25);
    const auto& info = choice.Select(GlimbleAssist::BonusMoney);
    ASSERT_EQ(info.Level, 1);
    EXPECT_TRUE(info.CanUpgrade);
    EXPECT_EQ(info.Price, 20);
    EXPECT_EQ(info.NextGradeDifference, "+5%");
    EXPECT_EQ(info.NextValueForUser, "+20%");

    EXPECT_EQ(choice.Upgrade(), UpgradeResult::Upgraded);
    EXPECT_EQ(Sugar(), 5);
    EXPECT_EQ(progress.GetAssistLevel(GlimbleAssist::BonusMoney), 2);
    EXPECT_EQ(choice.Info().Level, 2);
    EXPECT_FALSE(choice.Info().CanUpgrade);
    EXPECT_EQ(choice.Info().NextGradeDifference, "");
    EXPECT_EQ(choice.Info().NextValueForUser, "");
    // The event carries the level reached, 2, not the level left.
    EXPECT_EQ(analytics.progressions,
              std::vector<std::string>{"upgrade currentStation upgrade__glimblegineer__BonusMoney__2"});

    // The last grade's price is 0, so a check of the balance alone would let this through with 5
    // Sugar. The maximum has to be recognised by itself.
    EXPECT_EQ(choice.Upgrade(), UpgradeResult::AtMaximum);
    EXPECT_EQ(Sugar(), 5);
}

// One Sugar short of the first price of 10. A refusal must leave the balance and the level alone
// and must send no event either.
TEST_F(AssistChoiceTest, AnUpgradeWithoutEnoughSugarChangesNothing) {
    wallet.AddResource(Resource::Sugar, 9);
    choice.Select(GlimbleAssist::SpeedUp);
    EXPECT_EQ(choice.Upgrade(), UpgradeResult::NotEnoughSugar);
    EXPECT_EQ(Sugar(), 9);
    EXPECT_EQ(progress.GetAssistLevel(GlimbleAssist::SpeedUp), 0);
    EXPECT_TRUE(analytics.progressions.empty());
}

TEST_F(AssistChoiceTest, APortraitOpensOnceItsRestaurantHasTheLevelsWon) {
    // Restaurant 1 with ten levels won; the tenth win itself opens the portrait, so 9 is locked
    // and 10 is not.
    const AssistUnlock unlock{1, 10};
    struct Case {
        int levelsWon;
        bool locked;
    };
    for (const Case c : {Case{0, true}, Case{9, true}, Case{10, false}, Case{11, false}}) {
        store.SetInt("LevelNum1", c.levelsWon);
        EXPECT_EQ(unlock.IsLocked(progress), c.locked) << c.levelsWon << " levels won";
    }
    // Twenty wins in restaurant 2 would be plenty if wins were added up or read from the wrong
    // restaurant.
    store.SetInt("LevelNum2", 20);
    store.SetInt("LevelNum1", 9);
    EXPECT_TRUE(unlock.IsLocked(progress)) << "another restaurant's levels do not count";
}

// The price is 25 Sugar, tried first with 24. Times are day, hour and minute, and the help bought
// on the 10th at 12:00 lasts to the 13th around 12:00: 11:59 is inside, 12:01 is outside.
TEST_F(AssistChoiceTest, MastersHelpForSugarDoublesTheWinRewardForThreeDays) {
    At(10, 12);
    MastersHelp help(progress, wallet);
    wallet.AddResource(Resource::Sugar, 24);
    EXPECT_FALSE(help.BuyForSugar());
    EXPECT_EQ(Sugar(), 24);
    // The clock moves on a minute before asking, so that a refused purchase that had still started
    // the help would show. It is set back below to make the real purchase at 12:00 sharp.
    At(10, 12, 1);
    EXPECT_FALSE(help.IsActive());

    wallet.AddResource(Resource::Sugar, 1);
    At(10, 12, 0);
    EXPECT_TRUE(help.BuyForSugar());
    EXPECT_EQ(Sugar(), 0);
    struct Case {
        int day, hour, minute;
        bool doubled;
    };
    for (const Case c : {Case{10, 12, 1, true}, Case{13, 11, 59, true}, Case{13, 12, 1, false}}) {
        At(c.day, c.hour, c.minute);
        EXPECT_EQ(help.IsActive(), c.doubled) << "March " << c.day << " " << c.hour << ":" << c.minute;
        // The whole win is doubled, not just one part of it: (30 + 20) * 2 = 100 against 50
        // without help.
        EXPECT_EQ(Zuzuvidi::WinBerries(30, 20, 0, help.IsActive()), c.doubled ? 100 : 50);
    }
}

// An advert closed without its reward gives nothing, even an hour later. The clock then returns to
// noon, so the rewarded advert is judged from the same start and at the same distance.
TEST_F(AssistChoiceTest, MastersHelpForAnAdvertNeedsTheReward) {
    At(10, 12);
    MastersHelp help(progress, wallet);
    EXPECT_FALSE(help.OnAdFinished(false));
    At(10, 13);
    EXPECT_FALSE(help.IsActive());
    At(10, 12);
    EXPECT_TRUE(help.OnAdFinished(true));
    At(10, 13);
    EXPECT_TRUE(help.IsActive());
}

}  // namespace
