/*
 * Checks that the chosen assistant alone changes cooking time, patience or berry reward, and that
 * its table of grades loads or is refused. A test sets the grades, the choice and the level in the
 * player's progress first and then calls Build, where the level takes them over. The later checks
 * read the bonus itself or play the level forward in time. The icon tests look at the same choice
 * from the display side, and the loader tests feed in broken tables and look for the field named
 * in the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/ui/Image.h"
#include "level/boosters/AssistEffectIcon.h"
#include "level/cooking/FoodSlot.h"
#include "level/support/OutcomeFixture.h"

namespace {

using namespace Zuzuvidi;
using OutcomeTest::OutcomeFixture;

// Only the value differs between these grades. Its place in the list is the level that uses it,
// counted from 0.
std::vector<AssistGrade> Grades(std::initializer_list<float> values) {
    std::vector<AssistGrade> grades;
    for (const float value : values) {
        grades.emplace_back(value, 10, "", "");
    }
    return grades;
}

// Waiting 0.1 / 0.2, cooking 0.1 / 0.25, berries 5 / 12.7.
AssistantsConfig TestGrades() {
    // One AddAssistLevel call brings an assistant to level 1, which picks the second number of its
    // table: 0.2, 0.25 or 12.7.
    return AssistantsConfig(Grades({0.1f, 0.2f}), Grades({0.1f, 0.25f}), Grades({5.0f, 12.7f}));
}

// The three numbers are the bonuses expected together; those that belong to the other assistants
// must be zero.
struct AssistCase {
    const char* name;
    GlimbleAssist assist;
    float cooking;
    float waiting;
    int berries;
};

class AssistantBonuses : public ::testing::TestWithParam<AssistCase> {};

// Every assistant at its level 1: only its own bonus.
TEST_P(AssistantBonuses, OnlyTheChosenAssistantsBonusAtItsLevel) {
    const auto& c = GetParam();
    OutcomeFixture f;
    f.assistEffects->SetConfig(TestGrades());
    auto& progress = *f.progress.progress;
    progress.SetGlimbleAssist(c.assist);
    // The other assistants are raised as well, so a bonus leaking in from one that isn't chosen
    // would show up as a number other than zero.
    for (const GlimbleAssist assist : AllValues<GlimbleAssist>()) {
        progress.AddAssistLevel(assist);
    }
    f.Build(
        LevelConfig({.ClientNum = 1, .Dishes = {DishEnum::MainDish}}));  // the level re-reads the assistant
    EXPECT_EQ(f.assistEffects->Assist(), c.assist);
    EXPECT_FLOAT_EQ(f.assistEffects->GetBonusCookingTime(), c.cooking);
    EXPECT_FLOAT_EQ(f.assistEffects->GetBonusWaitingTime(), c.waiting);
    EXPECT_EQ(f.assistEffects->GetBonusGlimbleberryReward(), c.berries);
}

// The last case holds the rounding rule: a grade of 12.7 pays 12 berries, since the fraction is
// cut off, not rounded up to 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssistantBonuses,
    ::testing::Values(AssistCase{"None", GlimbleAssist::None, 0.0f, 0.0f, 0},
                      AssistCase{"SpeedUp", GlimbleAssist::SpeedUp, 0.25f, 0.0f, 0},
                      AssistCase{"AddWaitingTime", GlimbleAssist::AddWaitingTime, 0.0f, 0.2f, 0},
                      AssistCase{"BonusMoneyTruncated", GlimbleAssist::BonusMoney, 0.0f, 0.0f, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssistEffectHandler, SpeedUpTurnsTwelveSecondsOfCookingIntoNine) {
    OutcomeFixture f;
    f.assistEffects->SetConfig(TestGrades());
    f.progress.progress->SetGlimbleAssist(GlimbleAssist::SpeedUp);
    f.progress.progress->AddAssistLevel(GlimbleAssist::SpeedUp);
    FoodSlot* slot = nullptr;
    // The slot is made in the callback that Build runs, and the pointer declared outside carries
    // it back to the test.
    f.Build(LevelConfig({.ClientNum = 1, .Dishes = {DishEnum::Drink}}), 1, [&] {
        slot = &f.world.Create("Slot").AddComponent<FoodSlot>();
        slot->AcceptableDishes = {DishEnum::MainDish};
        slot->_cookTime = 12.0f;
    });
    f.level->StartGame();
    // The grade is the fraction taken off: 12 × (1 - 0.25) = 9.
    EXPECT_FLOAT_EQ(slot->CookTime(), 9.0f);
    ASSERT_TRUE(slot->Add(FoodComponentEnum::RawMainDish, false));
    // The two steps stop at 8.9 and 9.1 seconds, either side of the expected end, which leaves
    // room for the length of a frame.
    f.world.Advance(8.9);
    EXPECT_TRUE(slot->IsCooking());
    f.world.Advance(0.2);
    EXPECT_TRUE(slot->IsReady());
}

TEST(AssistEffectHandler, AddWaitingTimeTurnsThirtySecondsOfPatienceIntoThirtySix) {
    OutcomeFixture f;
    f.assistEffects->SetConfig(TestGrades());
    // The behaviour has to be in place before Build, as the client is made from it. Its 30 seconds
    // grow by the grade 0.2: 30 × 1.2 = 36.
    f.behaviours[0] = ClientBehaviour({.WaitingTime = 30.0f});
    f.progress.progress->SetGlimbleAssist(GlimbleAssist::AddWaitingTime);
    f.progress.progress->AddAssistLevel(GlimbleAssist::AddWaitingTime);
    f.Build(LevelConfig({.ClientNum = 1, .Dishes = {DishEnum::MainDish}}));
    f.level->StartGame();
    f.world.Frames(1);
    EXPECT_FLOAT_EQ(f.Position(0).WaitingTime(), 36.0f);
    // After 35 seconds the client would already have left without the bonus, so the order still
    // standing shows that the longer time is in force.
    f.world.Advance(35.0);
    EXPECT_EQ(f.Position(0).OrdersCount(), 1);
    f.world.Advance(1.2);
    EXPECT_EQ(f.Position(0).OrdersCount(), 0) << "gone after 36 s";
}

TEST(AssistEffectHandler, ALevelBeyondTheTableGivesNoBonusAndSaysSo) {
    OutcomeFixture f;
    f.assistEffects->SetConfig(TestGrades());
    auto& progress = *f.progress.progress;
    progress.SetGlimbleAssist(GlimbleAssist::SpeedUp);
    // Five calls reach level 5, while the table holds only levels 0 and 1. The bonus must then be
    // zero; falling back to the last grade would give 0.25.
    for (int i = 0; i < 5; ++i) {
        progress.AddAssistLevel(GlimbleAssist::SpeedUp);
    }
    // The sink has to exist before Build and before the bonus is read, so that the message is
    // caught whichever of them logs it.
    Engine::CapturingLogSink log;
    f.Build(LevelConfig({.ClientNum = 1, .Dishes = {DishEnum::MainDish}}));
    EXPECT_EQ(f.assistEffects->GetBonusCookingTime(), 0.0f);
    EXPECT_TRUE(log.Contains("AssistEffectHandler: level 5 of SpeedUp outside its 2 grades"));
}

TEST(AssistEffectIcon, ShowsTheChosenAssistantAndFollowsChanges) {
    OutcomeFixture f;
    AssistEffectIcon* icon = nullptr;
    Engine::GameObject* image = nullptr;
    f.Build(LevelConfig({.ClientNum = 1, .Dishes = {DishEnum::MainDish}}), 1, [&] {
        auto& object = f.world.Create("AssistIcon");
        // The picture sits on a child object. Hiding it switches off that child and leaves the
        // object with the icon component active.
        image = &f.world.Create("Image", &object);
        icon = &object.AddComponent<AssistEffectIcon>();
        icon->_iconImage = &image->AddComponent<Engine::Image>();
        // The names stand in the order of the enumeration, with an empty one for None, so "wait"
        // belongs to AddWaitingTime.
        icon->_assistSprites = EnumedArray<std::string, GlimbleAssist>({"", "speed", "wait", "berry"});
    });
    icon->Initialize();
    // Initialize shows the state at that moment: no assistant is chosen yet, so the picture is
    // hidden at once.
    EXPECT_FALSE(icon->IconShown());
    EXPECT_FALSE(image->ActiveSelf());
    f.progress.progress->SetGlimbleAssist(GlimbleAssist::AddWaitingTime);
    // No frame passes between the change and this check; the icon must react to the change itself.
    EXPECT_TRUE(image->ActiveSelf());
    EXPECT_EQ(icon->Sprite(), "wait");
    EXPECT_EQ(icon->_iconImage->Sprite(), "wait");
    f.progress.progress->SetGlimbleAssist(GlimbleAssist::None);
    EXPECT_FALSE(image->ActiveSelf());
}

TEST(AssistantsConfig, GradesByAssistantAndCopiesKeepTheirOwnTables) {
    AssistantsConfig config = TestGrades();
    // The copy is taken before the original is emptied. If the two shared their tables, the checks
    // on the copy would fail.
    AssistantsConfig copy = config;
    config.CookingTimeGrades.clear();
    // None has no table, and asking for it gives an empty list, not an error.
    EXPECT_TRUE(copy.Grades(GlimbleAssist::None).empty());
    ASSERT_EQ(copy.Grades(GlimbleAssist::SpeedUp).size(), 2u);
    EXPECT_FLOAT_EQ(copy.Grades(GlimbleAssist::SpeedUp)[1].Value(), 0.25f);
    EXPECT_FLOAT_EQ(copy.Grades(GlimbleAssist::AddWaitingTime)[1].Value(), 0.2f);
    EXPECT_FLOAT_EQ(copy.Grades(GlimbleAssist::BonusMoney)[0].Value(), 5.0f);
    EXPECT_TRUE(config.Grades(GlimbleAssist::SpeedUp).empty());
}

TEST(AssistantsConfig, TheShippedTableLoads) {
    Engine::ContentErrors errors;
    const auto config = LoadAssistantsConfig(Engine::ContentLoader(), errors);
    ASSERT_TRUE(config) << errors.ToString();
    // None is left out because it has no grades to compare.
    for (const GlimbleAssist assist :
         {GlimbleAssist::SpeedUp, GlimbleAssist::AddWaitingTime, GlimbleAssist::BonusMoney}) {
        const auto& grades = config->Grades(assist);
        ASSERT_GE(grades.size(), 2u) << EnumName(assist);
        for (std::size_t i = 1; i < grades.size(); ++i) {
            EXPECT_GT(grades[i].Value(), grades[i - 1].Value())
                << "each level is better: " << EnumName(assist);
        }
        // After the last grade there is nothing to compare with, so the text for the next step is
        // empty.
        EXPECT_TRUE(grades.back().NextGradeDifference().empty());
    }
}

// The error is only a fragment that must occur in the collected messages, so the wording around it
// may change.
struct BadTable {
    const char* name;
    const char* text;
    const char* error;
};

class BrokenAssistantsFile : public ::testing::TestWithParam<BadTable> {};

TEST_P(BrokenAssistantsFile, IsRefusedNamingTheField) {
    Engine::ContentErrors errors;
    // A bad table gives no config at all, not a partly filled one.
    EXPECT_FALSE(LoadAssistantsConfig(GetParam().text, "assistants.json", errors));
    EXPECT_TRUE(errors.Contains(GetParam().error)) << errors.ToString();
}

// Besides broken syntax the cases cover limits on the values. A cooking fraction of 1 would leave
// no cooking time, 12 × (1 - 1) = 0, so it must stay below 1. The index in brackets counts from 0
// and names the faulty grade.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAssistantsFile,
    ::testing::Values(
        BadTable{"Malformed", "{", "Content: [assistants.json]"},
        BadTable{"MissingTable",
                 R"({"waitingGrades": [{"value": 0.1}], "cookingTimeGrades": [{"value": 0.1}]})",
                 "berryRewardGrades: required field is missing"},
        BadTable{
            "EmptyTable",
            R"({"waitingGrades": [], "cookingTimeGrades": [{"value": 0.1}], "berryRewardGrades": [{"value": 1}]})",
            "waitingGrades: an assistant needs at least one grade"},
        BadTable{"NegativeValue",
                 R"({"waitingGrades": [{"value": -0.1}], "cookingTimeGrades": [{"value": 0.1}],
                     "berryRewardGrades": [{"value": 1}]})",
                 "waitingGrades[0].value"},
        BadTable{"WholeCookTime",
                 R"({"waitingGrades": [{"value": 0.1}], "cookingTimeGrades": [{"value": 0.1}, {"value": 1}],
                     "berryRewardGrades": [{"value": 1}]})",
                 "cookingTimeGrades[1].value: a cooking-time fraction must be below 1"},
        BadTable{"MisspeltKey",
                 R"({"waitingGrades": [{"valu": 0.1}], "cookingTimeGrades": [{"value": 0.1}],
                     "berryRewardGrades": [{"value": 1}]})",
                 "waitingGrades[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
