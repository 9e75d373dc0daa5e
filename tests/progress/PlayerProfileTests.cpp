/*
 * Pins down the text form of the player profile and the way it is read back. Most tests turn a
 * profile into JSON, parse it again under a fake clock and compare both the record and the text,
 * since local times are written with the clock's offset. Others feed in incomplete or broken text
 * and check the status, the errors and the defaults that remain. The last test covers a delivery
 * note's completion time, which depends on the same kind of clock.
 */
#include <gtest/gtest.h>

#include "engine/time/TimeText.h"
#include "progress/profile/PlayerProfile.h"

using namespace Zuzuvidi::Profile;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::FakeWallClock;
using Engine::TimeSpan;

namespace {

// The exact text of an untouched profile, including member order. An absent delivery list is null
// while the empty maps are {}, and the minimum dates carry no offset. A change to a default or to
// the order of members breaks the comparisons with it, so saved profiles are affected as well.
constexpr const char* FreshText =
    R"({"PlayerName":"Player","AssistInfo":[0,0,0,0],"Fullscreen":true,"IsSound":true,"IsMusic":true,)"
    R"("SugarOfferShown":false,"SelectedIcon":0,"Lives":5,"LifeTime":"0001-01-01T00:00:00","DeliveryNotes":null,)"
    R"("GlimbleAssist":0,"Upgrades":{},"RewardProductsInfo":{},"LastUpgrades":{},"NotifiesInfo":{},)"
    R"("SugarOfferTime":"0001-01-01T00:00:00","MasterOfferTimeAccepted":"0001-01-01T00:00:00",)"
    R"("MasterOfferTime":"0001-01-01T00:00:00"})";

// The UTC instant is fixed at 08:00 and the offset alone varies, so ClockAt(2) reads 10:00 local
// time and ClockAt(-5) reads 03:00.
FakeWallClock ClockAt(int offsetHours) {
    return FakeWallClock(DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc), TimeSpan(offsetHours, 0, 0));
}

}  // namespace

// Run at UTC+2 on purpose: the default dates must still be written without an offset, and the text
// must read back to the same content.
TEST(PlayerProfileTests, FreshProfileTextIsExact) {
    const FakeWallClock clock = ClockAt(2);
    const PlayerProfile fresh;
    EXPECT_EQ(ProfileToJson(fresh, clock), FreshText);

    const ProfileReadResult read = ProfileFromJson(FreshText, clock);
    ASSERT_EQ(read.status, ProfileReadStatus::Read) << read.errors.ToString();
    EXPECT_TRUE(read.profile.SameContent(fresh));
    EXPECT_FALSE(read.profile.DeliveryNotes.has_value());
}

// Text from a profile with fewer or more members is still a clean Read, not Damaged. Missing
// members take their defaults, and unknown ones vanish at the next write because the record has no
// place for them.
TEST(PlayerProfileTests, MissingMemberKeepsDefaultAndExtraMembersAreDropped) {
    const FakeWallClock clock = ClockAt(0);
    const std::string text = R"({"PlayerName":"Kim","Lives":2,"Unknown":{"a":[1,2]},"Legacy":7})";
    const ProfileReadResult read = ProfileFromJson(text, clock);
    ASSERT_EQ(read.status, ProfileReadStatus::Read) << read.errors.ToString();
    EXPECT_EQ(read.profile.PlayerName, "Kim");
    EXPECT_EQ(read.profile.Lives, 2);
    EXPECT_TRUE(read.profile.MasterOfferTime.Identical(DateTime::MinValue()));
    EXPECT_TRUE(read.profile.IsMusic);

    PlayerProfile expected;
    expected.PlayerName = "Kim";
    expected.Lives = 2;
    EXPECT_EQ(ProfileToJson(read.profile, clock), ProfileToJson(expected, clock));
    EXPECT_EQ(ProfileToJson(read.profile, clock).find("Unknown"), std::string::npos);
}

TEST(PlayerProfileTests, LocalTimeAtUtcPlusTwoRoundTrips) {
    const FakeWallClock clock = ClockAt(2);
    PlayerProfile profile;
    // A tick is 100 nanoseconds, so 5,000,000 ticks are half a second. The text shows it as ".5",
    // without trailing zeros.
    profile.LifeTime = DateTime(2024, 5, 1, 10, 30, 15, DateTimeKind::Local).AddTicks(5'000'000);
    profile.NotifiesInfo["shop"] = DateTime(2024, 5, 2, 0, 0, 0, DateTimeKind::Local);

    const std::string text = ProfileToJson(profile, clock);
    EXPECT_NE(text.find(R"("LifeTime":"2024-05-01T10:30:15.5+02:00")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("shop":"2024-05-02T00:00:00+02:00")"), std::string::npos) << text;

    const ProfileReadResult read = ProfileFromJson(text, clock);
    ASSERT_EQ(read.status, ProfileReadStatus::Read) << read.errors.ToString();
    EXPECT_TRUE(read.profile.LifeTime.Identical(profile.LifeTime));
    EXPECT_TRUE(read.profile.SameContent(profile));
}

TEST(PlayerProfileTests, OffsetTextIsReadAsDeviceLocalTime) {
    // Saved at UTC+2, read on a device now at UTC-5: the same instant, shown in the new local time.
    const FakeWallClock clock = ClockAt(-5);
    // 10:00 at +02:00 is 08:00 UTC, which is 03:00 on a device at UTC-5.
    const ProfileReadResult read = ProfileFromJson(R"({"LifeTime":"2024-05-01T10:00:00+02:00"})", clock);
    ASSERT_EQ(read.status, ProfileReadStatus::Read);
    EXPECT_TRUE(read.profile.LifeTime.Identical(DateTime(2024, 5, 1, 3, 0, 0, DateTimeKind::Local)));
}

TEST(PlayerProfileTests, EveryStoredMemberRoundTripsThroughItsText) {
    const FakeWallClock clock = ClockAt(1);
    PlayerProfile profile;
    profile.PlayerName = "Ana \"Cook\"";
    profile.AssistInfo = {0, 2, 1, 3};
    profile.Fullscreen = false;
    profile.IsSound = false;
    profile.IsMusic = false;
    profile.SugarOfferShown = true;
    profile.SelectedIcon = 4;
    profile.Lives = 3;
    profile.LifeTime = DateTime(2024, 5, 1, 9, 0, 0, DateTimeKind::Local);
    profile.DeliveryNotes = DeliveryNoteList{
        std::make_shared<DeliveryNote>("Grill2", DateTime(2024, 5, 1, 9, 5, 0, DateTimeKind::Local), 3600)};
    profile.GlimbleAssist = Zuzuvidi::GlimbleAssist::BonusMoney;
    profile.Upgrades = {{"Upgrade1MainTable", 2}, {"FoodLevel1MainUp1", 1}};
    profile.LastUpgrades = {{"Upgrade1MainTable", 1}};
    profile.RewardProductsInfo["Sugar10"] =
        RewardProductInfo{600, DateTime(2024, 4, 30, 23, 0, 0, DateTimeKind::Local), 2, 3, true};
    profile.NotifiesInfo["shop"] = DateTime(2024, 5, 2, 7, 0, 0, DateTimeKind::Local);
    profile.SugarOfferTime = DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Local);
    profile.MasterOfferTimeAccepted = DateTime(2024, 4, 29, 12, 0, 0, DateTimeKind::Local);
    profile.MasterOfferTime = DateTime(2024, 4, 28, 12, 0, 0, DateTimeKind::Local);

    const std::string text = ProfileToJson(profile, clock);
    // The record above leaves no member at its default, so a member read under a wrong name shows below.
    const auto written = Engine::Json::parse(text);
    const auto fresh = Engine::Json::parse(FreshText);
    // Equal sizes rule out a member present in just one of the texts. The loop then requires a
    // non-default value for each name, so a member added to the profile makes this test fail until
    // it is given a value above.
    ASSERT_EQ(written.size(), fresh.size());
    for (const auto& [name, value] : fresh.items()) {
        EXPECT_NE(written.at(name), value) << name << " is still at its default";
    }
    EXPECT_NE(
        text.find(
            R"("DeliveryNotes":[{"Name":"Grill2","StartTime":"2024-05-01T09:05:00+01:00","Duration":3600}])"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("Sugar10":{"Seconds":600,"LastGetTime":"2024-04-30T23:00:00+01:00","AdsLeft":2,)"
                        R"("Price":3,"IsInited":true})"),
              std::string::npos)
        << text;
    const ProfileReadResult read = ProfileFromJson(text, clock);
    ASSERT_EQ(read.status, ProfileReadStatus::Read) << read.errors.ToString();
    EXPECT_TRUE(read.profile.SameContent(profile));
    // Writing the result again must give the same text, a check that does not depend on which
    // members SameContent compares.
    EXPECT_EQ(ProfileToJson(read.profile, clock), text);
}

TEST(PlayerProfileTests, TextsThatCannotBeReadWholeAreClassified) {
    const FakeWallClock clock = ClockAt(0);
    struct Case {
        const char* text;
        ProfileReadStatus status;
        const char* error;
    };
    // Unreadable means there is no usable object: cut-off or empty text, or another kind of value
    // at the root. Damaged means the object was parsed but a member has the wrong shape, such as
    // two numbers in AssistInfo, which holds four. The expected error names the member, with a
    // dotted path for a map entry.
    const Case cases[] = {
        {R"({"Lives":3)", ProfileReadStatus::Unreadable, "malformed JSON"},
        {"", ProfileReadStatus::Unreadable, "malformed JSON"},
        {"[1,2]", ProfileReadStatus::Unreadable, "expected a JSON object, found an array"},
        {R"("Player")", ProfileReadStatus::Unreadable, "expected a JSON object, found a string"},
        {R"({"Lives":"five"})", ProfileReadStatus::Damaged, "Lives"},
        {R"({"AssistInfo":[0,1]})", ProfileReadStatus::Damaged, "AssistInfo"},
        {R"({"LifeTime":"yesterday"})", ProfileReadStatus::Damaged, "LifeTime"},
        {R"({"DeliveryNotes":{"Name":"x"}})", ProfileReadStatus::Damaged, "DeliveryNotes"},
        {R"({"Upgrades":{"Upgrade1MainTable":"2"}})", ProfileReadStatus::Damaged,
         "Upgrades.Upgrade1MainTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ProfileReadResult read = ProfileFromJson(c.text, clock);
        EXPECT_EQ(read.status, c.status);
        EXPECT_TRUE(read.errors.Contains(c.error)) << read.errors.ToString();
        EXPECT_TRUE(read.errors.Contains("Profile: [Profile]")) << read.errors.ToString();
    }
}

TEST(PlayerProfileTests, DamagedMemberKeepsItsDefaultAndTheRestIsRead) {
    const FakeWallClock clock = ClockAt(0);
    const ProfileReadResult read =
        ProfileFromJson(R"({"PlayerName":"Bo","Lives":"five","IsSound":false})", clock);
    EXPECT_EQ(read.status, ProfileReadStatus::Damaged);
    EXPECT_EQ(read.profile.PlayerName, "Bo");
    // The 5 is the default number of lives; the word "five" is not converted.
    EXPECT_EQ(read.profile.Lives, 5);
    EXPECT_FALSE(read.profile.IsSound);
}

// Counts are kept per name with case mattering, and a second save replaces the first, so "Gold"
// ends at 4 and not 6.5. The profile text stays equal to the fresh one, so these counts are lost
// when the record is reloaded.
TEST(PlayerProfileTests, PersistentResourcesStayInMemory) {
    PlayerProfile profile;
    EXPECT_EQ(profile.GetPersistentResourceCount("Gold"), 0.0f);
    profile.SavePersistentResourceCount("Gold", 2.5f);
    profile.SavePersistentResourceCount("Gold", 4.0f);
    profile.SavePersistentResourceCount("gold", 1.0f);
    EXPECT_EQ(profile.GetPersistentResourceCount("Gold"), 4.0f);
    EXPECT_EQ(profile.GetPersistentResourceCount("gold"), 1.0f);
    EXPECT_EQ(ProfileToJson(profile, ClockAt(0)), FreshText);
}

TEST(DeliveryNoteTests, CompletionRoundsElapsedSecondsAndCountsOneMore) {
    FakeWallClock clock = ClockAt(0);
    const DateTime start = clock.Now();
    const DeliveryNote note("Grill2", start, 60);
    struct Case {
        double elapsed;
        bool complete;
        int secondsLeft;
    };
    const Case cases[] = {
        {0.0, false, 60}, {10.7, false, 49}, {58.4, false, 1},
        {58.5, false, 1},  // 58.5 rounds to the even 58
        {58.6, true, 1},  {59.5, true, 0},   {61.5, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        // Subtracting the time since the start first returns the clock to the start, so the
        // elapsed values do not add up from one case to the next.
        clock.SetUtcNow(clock.UtcNow() - (clock.Now() - start) + TimeSpan::FromSeconds(c.elapsed));
        EXPECT_EQ(note.IsComplete(clock), c.complete);
        EXPECT_EQ(note.GetSecondsLeft(clock), c.secondsLeft);
    }
}
