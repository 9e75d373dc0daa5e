/*
 * Checks a value paired with an on/off switch, first through its constructors and SetValue, then
 * through ReadJson. The JSON tests use a fresh Optional and error list for each text, and compare
 * the switch and the value separately, because a switched-off Optional still keeps its value.
 */
#include "common/Optional.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ConfigReader.h"

namespace Zuzuvidi {
namespace {

TEST(OptionalTest, ConstructorSwitchesOnAndSetValueKeepsTheSwitch) {
    Optional<int> on(5);
    EXPECT_TRUE(on.Enabled());
    EXPECT_EQ(on.Value(), 5);
    on.SetValue(6);
    EXPECT_TRUE(on.Enabled());
    EXPECT_EQ(on.Value(), 6);

    Optional<std::string> off;
    EXPECT_FALSE(off.Enabled());
    // Storing a value does not switch it on; the switch stays as construction left it.
    off.SetValue("steam");
    EXPECT_FALSE(off.Enabled());
    EXPECT_EQ(off.Value(), "steam");

    const Optional<int> authoredOff(false, 3);
    EXPECT_FALSE(authoredOff.Enabled());
    EXPECT_EQ(authoredOff.Value(), 3);
}

TEST(OptionalTest, ReadsEachWrittenForm) {
    struct Case {
        const char* text;
        bool enabled;
        std::vector<std::string> value;
    };
    // Null means off, a bare value means on, and an object sets the switch and the value
    // explicitly. With only enabled given, the value stays at its default, here an empty list.
    const Case cases[] = {
        {"null", false, {}},
        {R"(["a", "b"])", true, {"a", "b"}},
        {R"({"enabled": false, "value": ["a"]})", false, {"a"}},
        {R"({"enabled": true})", true, {}},
    };
    for (const auto& c : cases) {
        Engine::ContentErrors errors;
        ConfigReader reader("test.json", errors);
        Optional<std::vector<std::string>> icons;
        EXPECT_TRUE(ReadJson(reader, Json::parse(c.text), "bonusIcons", icons))
            << c.text << errors.ToString();
        EXPECT_EQ(icons.Enabled(), c.enabled) << c.text;
        EXPECT_EQ(icons.Value(), c.value) << c.text;
    }
}

TEST(OptionalTest, ReportsBadExplicitForm) {
    Engine::ContentErrors errors;
    ConfigReader reader("test.json", errors);
    Optional<int> value;
    // Both faults are reported in one read, the misspelt name before the wrong type of enabled.
    EXPECT_FALSE(ReadJson(reader, Json::parse(R"({"enabled": "yes", "valu": 3})"), "steam", value));
    ASSERT_EQ(errors.Size(), 2u) << errors.ToString();
    EXPECT_EQ(errors.All()[0].ToString(), "Content: [test.json] steam.valu: unknown field");
    EXPECT_EQ(errors.All()[1].ToString(),
              "Content: [test.json] steam.enabled: expected true or false, got \"yes\"");
}

}  // namespace
}  // namespace Zuzuvidi
