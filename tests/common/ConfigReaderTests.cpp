/*
 * Reads small JSON documents into typed variables and checks both the variables and the errors
 * reported. Each test gives an Engine::ContentErrors to a ConfigReader, calls the reader, then
 * compares the collected errors as text. A failed field read returns false without stopping the
 * next one, so one pass can gather several errors.
 */
#include "common/ConfigReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Enums.h"

namespace Zuzuvidi {
namespace {

// Keeps the order of All(), so one vector comparison checks the count, order and wording of the
// errors.
std::vector<std::string> Messages(const Engine::ContentErrors& errors) {
    std::vector<std::string> messages;
    for (const auto& error : errors.All()) {
        messages.push_back(error.ToString());
    }
    return messages;
}

TEST(ConfigReaderTest, ReportsWrongTypesWithTheValueAtFault) {
    Engine::ContentErrors errors;
    ConfigReader reader("f.json", errors);
    // 4294967296 is 2 to the power 32, too large for a 32-bit int, so it must be refused before
    // narrowing.
    const auto doc =
        Json::parse(R"({"a": 3.5, "b": 1, "c": "x", "d": 4294967296, "e": 7, "f": ["Drink", 3]})");
    int a = 0;
    bool b = false;
    float c = 0;
    int d = 0;
    DishEnum e{};
    std::vector<DishEnum> f;
    EXPECT_FALSE(reader.Field(doc, "", "a", a));
    EXPECT_FALSE(reader.Field(doc, "", "b", b));
    EXPECT_FALSE(reader.Field(doc, "", "c", c));
    EXPECT_FALSE(reader.Field(doc, "", "d", d));
    EXPECT_FALSE(reader.Field(doc, "", "e", e));
    EXPECT_FALSE(reader.Field(doc, "", "f", f));
    // The good entry stays: index 0 is stored, and only index 1 is reported, as f[1].
    EXPECT_EQ(f, std::vector<DishEnum>{DishEnum::Drink});
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{
                                    "Content: [f.json] a: expected a whole number, got 3.5",
                                    "Content: [f.json] b: expected true or false, got 1",
                                    "Content: [f.json] c: expected a number, got \"x\"",
                                    "Content: [f.json] d: whole number out of range: 4294967296 (the limit "
                                    "is -100000000 to 100000000)",
                                    "Content: [f.json] e: expected a DishEnum name, got 7",
                                    "Content: [f.json] f[1]: expected a DishEnum name, got 3",
                                }));
    EXPECT_EQ(reader.ErrorCount(), 6u);
}

TEST(ConfigReaderTest, MissingRequiredAndUnknownFieldsAreReported) {
    Engine::ContentErrors errors;
    ConfigReader reader("f.json", errors);
    const auto doc = Json::parse(R"({"level": {"clientNum": 2, "clientsNum": 3}})");
    // An unknown name is recorded but does not fail this call, so the remaining fields can still
    // be read.
    ASSERT_TRUE(reader.ExpectObject(doc["level"], "level", {"clientNum", "target"}));
    int target = 9;
    EXPECT_FALSE(reader.RequiredField(doc["level"], "level", "target", target));
    int optional = 4;
    // Field accepts an absent name, keeps the default 4 and adds no error, unlike RequiredField
    // above.
    EXPECT_TRUE(reader.Field(doc["level"], "level", "absent", optional));
    EXPECT_EQ(optional, 4);
    EXPECT_EQ(target, 9);
    EXPECT_EQ(Messages(errors),
              (std::vector<std::string>{"Content: [f.json] level.clientsNum: unknown field",
                                        "Content: [f.json] level.target: required field is missing"}));
}

TEST(ConfigReaderTest, InvalidJsonNamesTheFileAndThePlace) {
    Engine::ContentErrors errors;
    ConfigReader reader("restaurants/1.json", errors);
    EXPECT_FALSE(reader.Parse("{\n  \"restNum\": 1,\n}"));
    ASSERT_EQ(errors.Size(), 1u);
    const auto message = errors.All()[0].ToString();
    // Searching back from position 0 makes this a prefix test; the detail after it is left open.
    EXPECT_EQ(message.rfind("Content: [restaurants/1.json] line 3, column 1: malformed JSON", 0), 0u)
        << message;
    EXPECT_EQ(reader.ErrorCount(), 1u);
}

}  // namespace
}  // namespace Zuzuvidi
