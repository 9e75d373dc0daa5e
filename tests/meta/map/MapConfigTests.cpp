// The map's authored data: the shipped file reads, and each kind of fault is named with its field.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "meta/map/MapConfig.h"

using namespace Zuzuvidi;

namespace {

// Reads the real map.json from the source tree through ZZ_SOURCE_DIR, so the result doesn't depend
// on the working directory. If the file can't be opened, nothing is streamed and the result is an
// empty string.
std::string Shipped() {
    std::ifstream file(std::string(ZZ_SOURCE_DIR) + "/content/map.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Changes only the first match. A missing match fails the test but returns the text unchanged, so
// an edit to map.json that outdates a case shows up by its `from` string instead of passing
// unnoticed.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

TEST(MapConfig, TheShippedFileOpensTrucksAtTheMapsThresholds) {
    Engine::ContentErrors errors;
    const auto config = MapConfig::Load(Shipped(), "map.json", errors);
    // Must be an ASSERT, since the lines below dereference the config.
    ASSERT_TRUE(config) << errors.ToString();
    ASSERT_EQ(config->trucks.size(), 3u);
    // The same counts that send the map tutorial to restaurants 2 and 3.
    EXPECT_EQ(config->trucks[0].levelsInPrevToUnlockSelf, 0);
    EXPECT_EQ(config->trucks[1].levelsInPrevToUnlockSelf, 30);
    EXPECT_EQ(config->trucks[2].levelsInPrevToUnlockSelf, 50);
    ASSERT_TRUE(config->slideIn.EasingType());
}

TEST(MapConfig, FaultsAreNamedWithTheirField) {
    struct Case {
        std::string from;
        std::string to;
        std::string field;
    };
    // Each `from` has to match the shipped text to the character, spaces included.
    const std::vector<Case> cases{
        {"{\"restNum\": 2,", "{\"restNum\": 3,", "trucks[1].restNum"},
        {"\"levelsInPrevToUnlockSelf\": 30", "\"levelsInPrevToUnlockSelf\": -1",
         "trucks[1].levelsInPrevToUnlockSelf"},
        {"\"duration\": 0.8", "\"duration\": 80", "shower.duration"},
        {"\"ease\": \"OutCubic\"", "\"ease\": \"Wobbly\"", "slideIn.ease"},
        {"\"slideOut\"", "\"slideAway\"", "slideAway"},
        {"  {\"restNum\": 3, \"levelsInPrevToUnlockSelf\": 50, \"levelsToUnlockNext\": 70, \"logo\": "
         "\"map/truck_3\"}\n",
         "", "trucks"},
        {", \"logo\": \"map/truck_2\"", "", "trucks[1].logo"},
        {"\"logo\": \"map/truck_3\"", "\"logo\": \"map/\"", "trucks[2].logo"},
        {"\"adventureLogo\": \"ui/adventure/truck\"", "\"adventureLogo\": \"\"", "adventureLogo"},
    };
    for (const auto& c : cases) {
        Engine::ContentErrors errors;
        std::string text = Replace(Shipped(), c.from, c.to);
        if (c.field == "trucks") {  // the last truck removed: its list ends one truck earlier
            // Taking out the third truck's line leaves a comma after the second truck, now the
            // last. Without dropping it the list would be malformed JSON, not a well-formed list
            // of two trucks.
            text = Replace(text, "\"logo\": \"map/truck_2\"},", "\"logo\": \"map/truck_2\"}");
        }
        EXPECT_FALSE(MapConfig::Load(text, "map.json", errors)) << c.field;
        ASSERT_FALSE(errors.Empty()) << c.field;
        // Only the first error is compared, so further errors after it don't matter.
        EXPECT_EQ(errors.All().front().field, c.field) << errors.ToString();
    }
}
