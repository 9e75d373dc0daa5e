/*
 * Checks how records, raw JSON text and single members are read and written, and what is reported
 * when they are wrong. The two sample types each carry a ReadJson and WriteJson pair; the record
 * tests drive these through RecordToJsonText and RecordFromJsonText, while the later tests call
 * ParseJson and JsonObjectReader directly. Problems are gathered in a ContentErrors, so a test
 * looks both at the value left behind and at the collected messages. A rejected member leaves its
 * default in place.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace Sample {

using Engine::DateTime;

// The default None appears in the JSON as the number 0, not as a name, so renumbering the values
// changes what saved text means.
enum class Assist { None = 0, SpeedUp = 1, AddWaitingTime = 2 };

struct Note {
    std::string Name;
    DateTime StartTime;
    int Duration = 0;
};

// Stays in the namespace of Note, where argument-dependent lookup from Engine code can find it.
// The member names must match those in WriteJson, or a written value is ignored as unknown when
// read back.
void ReadJson(Engine::JsonObjectReader& reader, Note& note) {
    reader.Read("Name", note.Name);
    reader.Read("StartTime", note.StartTime);
    reader.Read("Duration", note.Duration);
}
void WriteJson(Engine::JsonObjectWriter& writer, const Note& note) {
    writer.Write("Name", note.Name);
    writer.Write("StartTime", note.StartTime);
    writer.Write("Duration", note.Duration);
}

// A record shaped like the saved player state: members are written in this order.
struct Record {
    std::string PlayerName = "Player";
    // The length is part of the format: [0,0] is refused with "expected 4 elements, found 2"
    // rather than padded.
    std::array<std::int32_t, 4> AssistInfo{};
    bool Fullscreen = true;
    std::int32_t Lives = 5;
    DateTime LifeTime;
    std::optional<std::vector<Note>> DeliveryNotes;
    Assist GlimbleAssist = Assist::None;
    std::map<std::string, std::int32_t> Upgrades;
    float Volume = 0.5f;
};

void ReadJson(Engine::JsonObjectReader& reader, Record& record) {
    reader.Read("PlayerName", record.PlayerName);
    reader.Read("AssistInfo", record.AssistInfo);
    reader.Read("Fullscreen", record.Fullscreen);
    reader.Read("Lives", record.Lives);
    reader.Read("LifeTime", record.LifeTime);
    reader.Read("DeliveryNotes", record.DeliveryNotes);
    reader.Read("GlimbleAssist", record.GlimbleAssist);
    reader.Read("Upgrades", record.Upgrades);
    reader.Read("Volume", record.Volume);
}
// The order of these calls is the order of the members in the text, which the first record test
// compares as a whole. Moving one changes the output, even though reading goes by name.
void WriteJson(Engine::JsonObjectWriter& writer, const Record& record) {
    writer.Write("PlayerName", record.PlayerName);
    writer.Write("AssistInfo", record.AssistInfo);
    writer.Write("Fullscreen", record.Fullscreen);
    writer.Write("Lives", record.Lives);
    writer.Write("LifeTime", record.LifeTime);
    writer.Write("DeliveryNotes", record.DeliveryNotes);
    writer.Write("GlimbleAssist", record.GlimbleAssist);
    writer.Write("Upgrades", record.Upgrades);
    writer.Write("Volume", record.Volume);
}

}  // namespace Sample

namespace Engine {
namespace {

class JsonRecordTest : public ::testing::Test {
protected:
    // The clock stands at 08:00 UTC with a two-hour offset, so a local 10:00 is written with
    // +02:00 and the expected text does not hang on the machine's own time zone.
    FakeWallClock _clock{DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0)};
    ContentErrors _errors;
    JsonContext _context{"Profile", &_errors, &_clock};
};

TEST_F(JsonRecordTest, DefaultsAreWrittenCompactInDeclarationOrder) {
    EXPECT_EQ(
        RecordToJsonText(Sample::Record{}, _context),
        R"({"PlayerName":"Player","AssistInfo":[0,0,0,0],"Fullscreen":true,"Lives":5,)"
        R"("LifeTime":"0001-01-01T00:00:00","DeliveryNotes":null,"GlimbleAssist":0,"Upgrades":{},"Volume":0.5})");
}

TEST_F(JsonRecordTest, ValuesRoundTripAndLocalTimesCarryTheirOffset) {
    Sample::Record record;
    record.PlayerName = "Zé \"quoted\"";
    record.AssistInfo = {0, 1, 2, 3};
    record.Lives = 2;
    // 5,000,000 ticks are half a second, which comes out as ".5" after the seconds, without
    // trailing zeros.
    record.LifeTime = DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Local).AddTicks(5'000'000);
    record.DeliveryNotes =
        std::vector<Sample::Note>{{"MainTable1", DateTime(2024, 5, 1, 9, 0, 0, DateTimeKind::Local), 3600}};
    record.GlimbleAssist = Sample::Assist::AddWaitingTime;
    record.Upgrades = {{"Upgrade1MainTable", 2}, {"FoodLevel1MainUp1", 1}};
    record.Volume = 0.1f;

    const std::string text = RecordToJsonText(record, _context);
    EXPECT_NE(text.find(R"("LifeTime":"2024-05-01T10:00:00.5+02:00")"), std::string::npos) << text;
    // The closing brace in the pattern rules out extra digits: widened to double, 0.1f would print
    // as 0.10000000149011612.
    EXPECT_NE(text.find(R"("Volume":0.1})"), std::string::npos) << text;

    Sample::Record back;
    ASSERT_TRUE(RecordFromJsonText(text, back, _context));
    EXPECT_TRUE(_errors.Empty()) << _errors.ToString();
    EXPECT_EQ(back.PlayerName, record.PlayerName);
    EXPECT_EQ(back.AssistInfo, record.AssistInfo);
    EXPECT_TRUE(back.LifeTime.Identical(record.LifeTime));
    ASSERT_TRUE(back.DeliveryNotes);
    EXPECT_EQ(back.DeliveryNotes->at(0).Duration, 3600);
    EXPECT_TRUE(back.DeliveryNotes->at(0).StartTime.Identical(record.DeliveryNotes->at(0).StartTime));
    EXPECT_EQ(back.GlimbleAssist, Sample::Assist::AddWaitingTime);
    EXPECT_EQ(back.Upgrades, record.Upgrades);
    EXPECT_EQ(back.Volume, 0.1f);
}

TEST_F(JsonRecordTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    Sample::Record record;
    // Extra is skipped with all that is nested in it, and null for a bool counts as no value:
    // Fullscreen stays true and no error is added.
    ASSERT_TRUE(
        RecordFromJsonText(R"({"Lives":3,"Extra":{"deep":[1,2]},"Fullscreen":null})", record, _context));
    EXPECT_TRUE(_errors.Empty()) << _errors.ToString();
    EXPECT_EQ(record.Lives, 3);
    EXPECT_EQ(record.PlayerName, "Player");
    EXPECT_TRUE(record.Fullscreen);
    EXPECT_EQ(record.LifeTime, DateTime::MinValue());
    EXPECT_FALSE(record.DeliveryNotes);
    // 5.0 is an integer written as a number
    ASSERT_TRUE(RecordFromJsonText(R"({"Lives":4.0})", record, _context));
    EXPECT_EQ(record.Lives, 4);
}

TEST_F(JsonRecordTest, WrongTypesAreReportedByFieldAndKeepTheDefault) {
    // Paths name the exact spot: a dot before a map key, an index in brackets for a list, nothing
    // after the file for a wrong root. 3000000000 is past the 32-bit maximum of 2147483647, and
    // 1e300 is past the largest float, about 3.4e38.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"Lives":"five"})", "Content: [Profile] Lives: expected an integer, found a string"},
        {R"({"Lives":3000000000})",
         "Lives: the integer 3000000000 is out of range [-2147483648, 2147483647]"},
        {R"({"Lives":2.5})", "Lives: expected an integer, found the number 2.5"},
        {R"({"Fullscreen":1})", "Fullscreen: expected a boolean, found an integer"},
        {R"({"AssistInfo":[0,"1",0,0]})", "AssistInfo[1]: expected an integer, found a string"},
        {R"({"AssistInfo":[0,0]})", "AssistInfo: expected 4 elements, found 2"},
        {R"({"Upgrades":{"Upgrade1MainTable":true}})",
         "Upgrades.Upgrade1MainTable: expected an integer, found a boolean"},
        {R"({"Upgrades":[]})", "Upgrades: expected an object, found an array"},
        {R"({"DeliveryNotes":[{"Name":"x","StartTime":"yesterday"}]})",
         "DeliveryNotes[0].StartTime: \"yesterday\" is not a date-time"},
        {R"({"DeliveryNotes":[7]})", "DeliveryNotes[0]: expected an object, found an integer"},
        {R"({"LifeTime":638396640000000000})", "LifeTime: expected a date-time string, found an integer"},
        {R"({"Volume":1e300})", "Volume: the number 1e+300 is out of range for a 32-bit float"},
        {R"([1,2])", "Content: [Profile]: expected an object, found an array"},
    };
    for (const auto& c : cases) {
        ContentErrors errors;
        const JsonContext context{"Profile", &errors, &_clock};
        Sample::Record record;
        RecordFromJsonText(c.text, record, context);
        ASSERT_EQ(errors.Size(), 1u) << c.text << "\n" << errors.ToString();
        EXPECT_NE(errors.ToString().find(c.error), std::string::npos) << c.text << "\n" << errors.ToString();
        // Lives is wrong in three rows and absent from the rest, so its default of 5 is expected
        // after each of them.
        EXPECT_EQ(record.Lives, 5) << c.text;
        EXPECT_TRUE(record.Fullscreen) << c.text;
    }
}

TEST(JsonParseTest, MalformedTextIsReportedWithLineAndColumn) {
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": tru\n}", "line 3, column 11"},
        {"{\n  \"a\": 1,\n}", "line 3, column 1"},
        {"{\"a\": \"unterminated", "line 1, column 20"},
        {"", "line 1, column 1"},
        {"{} extra", "line 1, column 4"},
    };
    for (const auto& c : cases) {
        ContentErrors errors;
        EXPECT_FALSE(ParseJson(c.text, "menu.json", errors)) << c.text;
        ASSERT_EQ(errors.Size(), 1u) << c.text;
        const std::string message = errors.All()[0].ToString();
        EXPECT_EQ(errors.All()[0].file, "menu.json");
        EXPECT_EQ(errors.All()[0].field, c.where) << c.text << "\n" << message;
        EXPECT_EQ(message.rfind("Content: [menu.json] line ", 0), 0u) << message;
        EXPECT_NE(message.find("malformed JSON: syntax error"), std::string::npos) << message;
        // The JSON library puts this tag in its exception texts; the message must come without it.
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
    }
}

TEST(JsonParseTest, NestingIsBoundedAndBracketsInTextsDoNotCount) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    ContentErrors errors;
    EXPECT_TRUE(ParseJson(nested(MaxJsonDepth), "save.json", errors));
    // A thousand brackets within a string add no depth. The escaped quote after them does not end
    // the string, so the brace that follows is still text.
    EXPECT_TRUE(ParseJson("{\"a\": \"" + std::string(1000, '[') + "\\\"{\"}", "save.json", errors));
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    // Far past the bound: refused before the parser recurses, at the bracket that goes too deep.
    for (const std::size_t depth : {MaxJsonDepth + 1, std::size_t{200000}}) {
        ContentErrors deep;
        EXPECT_FALSE(ParseJson("\n" + nested(depth), "save.json", deep));
        ASSERT_EQ(deep.Size(), 1u);
        EXPECT_EQ(deep.All()[0].ToString(),
                  "Content: [save.json] line 2, column 65: malformed JSON: nested deeper than 64 levels");
    }
}

TEST(JsonParseTest, HiddenQuotingLeavesTheTextNearTheFaultOut) {
    ContentErrors errors;
    // The text ends inside the string value. The reason is still given, but the value near it is
    // not quoted.
    EXPECT_FALSE(ParseJson(R"({"key": "secret-value)", "settings.json", errors, JsonParseQuoting::Hide));
    EXPECT_EQ(errors.ToString().find("secret"), std::string::npos) << errors.ToString();
    EXPECT_NE(errors.ToString().find("missing closing quote"), std::string::npos) << errors.ToString();
}

TEST(JsonObjectReaderTest, RequiredAndUnknownMembersAndRuleErrors) {
    ContentErrors errors;
    const JsonContext context{"restaurants/1.json", &errors, nullptr};
    const Json json = Json::parse(R"({"levels":[{"dishes":13,"colour":"red"}],"name":"Truck"})");
    const JsonObjectReader root(json, context);
    root.RejectUnknown({"levels", "name"});
    std::string title;
    EXPECT_FALSE(root.ReadRequired("title", title));
    std::vector<Json> levels;
    ASSERT_TRUE(root.Read("levels", levels));
    // The path is put before each member name, so errors read "levels[0].colour" and not just
    // "colour".
    const JsonObjectReader level(levels[0], context, JsonIndexPath("levels", 0));
    int dishes = 0;
    level.Read("dishes", dishes);
    level.RejectUnknown({"dishes"});
    level.Error("dishes", "13 dishes for 4 clients");
    EXPECT_FALSE(root.Object("name"));
    // Compares the whole report, so the calls above must keep their order.
    EXPECT_EQ(errors.ToString(),
              "Content: [restaurants/1.json] title: required member is missing\n"
              "Content: [restaurants/1.json] levels[0].colour: unknown member\n"
              "Content: [restaurants/1.json] levels[0].dishes: 13 dishes for 4 clients\n"
              "Content: [restaurants/1.json] name: expected an object, found a string\n");
}

}  // namespace
}  // namespace Engine
