/*
 * Pins down how lines of key;value text become a table: a parameterized test feeds raw text to
 * Parse and compares the entries, the repeated keys and the skipped line numbers. Two plain tests
 * then cover exact lookup and the turning of a written backslash-n into a line break, which is a
 * function apart from Parse.
 */
#include "services/localization/LocaleStrings.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Nixa::Localization::ExpandLineBreaks;
using Nixa::Localization::LocaleStrings;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Repeats are listed once per extra occurrence, so x, y, x, y, x gives "x; y; x; ". Skipped lines
// count from 1: in "a;1\n;lonely\nno separator\nb;2" they are 2 and 3.
struct ParseCase {
    const char* name;
    std::string text;
    Entries entries;
    std::string duplicates;
    std::vector<int> skipped;
};

class LocaleStringsParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LocaleStringsParse, KeepsTheLinesItCanRead) {
    const auto& c = GetParam();
    const LocaleStrings table = LocaleStrings::Parse(c.text);
    EXPECT_EQ(table.Entries(), c.entries);
    EXPECT_EQ(table.DuplicatesText(), c.duplicates);
    EXPECT_EQ(table.SkippedLines(), c.skipped);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LocaleStringsParse,
    ::testing::Values(
        ParseCase{"PiecesAfterTheSecondAreDropped", "a;b;c", {{"a", "b"}}, "", {}},
        ParseCase{"FirstValueOfADuplicateStays", "x;1\nx;2\n", {{"x", "1"}}, "x; ", {}},
        ParseCase{
            "EveryRepeatIsListed", "x;1\ny;1\nx;2\ny;2\nx;3", {{"x", "1"}, {"y", "1"}}, "x; y; x; ", {}},
        ParseCase{"MixedLineEnds",
                  "a;1\r\nb;2\nc;3\rd;4\r\n",
                  {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}},
                  "",
                  {}},
        ParseCase{"NoSemicolonAndEmptyKeyAreSkipped",
                  "a;1\n;lonely\nno separator\nb;2",
                  {{"a", "1"}, {"b", "2"}},
                  "",
                  {2, 3}},
        ParseCase{"EmptyValue", "key;\n", {{"key", ""}}, "", {}},
        ParseCase{"KeysAndValuesAreNotTrimmed", " k ; v \nK;upper", {{" k ", " v "}, {"K", "upper"}}, "", {}},
        ParseCase{"BlankLinesAreNotReported", "\n\na;1\r\n\r\n", {{"a", "1"}}, "", {}},
        ParseCase{"EmptyText", "", {}, "", {}}),
    [](const auto& info) { return info.param.name; });

TEST(LocaleStrings, FindsKeysExactly) {
    const LocaleStrings table = LocaleStrings::Parse("Hello;Hallo\nhello;hallo");
    // Find returns null for an unknown key, so the pointer is asserted before it is dereferenced.
    ASSERT_NE(table.Find("Hello"), nullptr);
    EXPECT_EQ(*table.Find("Hello"), "Hallo");
    EXPECT_EQ(*table.Find("hello"), "hallo");
    EXPECT_EQ(table.Find("HELLO"), nullptr);
    EXPECT_EQ(table.Find(""), nullptr);
}

TEST(LocaleStrings, BackslashNBecomesALineBreak) {
    // In the source "\\n" is two characters, a backslash and an n, just as a table file holds
    // them.
    EXPECT_EQ(ExpandLineBreaks("Tap\\nto play"), "Tap\nto play");
    EXPECT_EQ(ExpandLineBreaks("a\\n\\nb"), "a\n\nb");
    // A lone backslash, or one before another letter, stays.
    EXPECT_EQ(ExpandLineBreaks("C:\\temp\\"), "C:\\temp\\");
}

}  // namespace
