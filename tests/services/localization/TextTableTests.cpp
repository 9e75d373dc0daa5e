/*
 * Exercises the strict table parser, which fills an error list and yields no table when a line is
 * bad, and the lookups on a table it accepts. Good text is read back through Get and Format; bad
 * text must be refused with its line number.
 */
#include <gtest/gtest.h>

#include "services/localization/TextTable.h"

namespace {

using Zuzuvidi::TextTable;

TEST(TextTable, ReadsKeyValueLinesKeepingLaterSemicolonsAndAcceptingWindowsLineEnds) {
    Engine::ContentErrors errors;
    // Only the first semicolon separates, so "rule;a;b;c" gives the value "a;b;c". The blank line
    // adds no entry, which leaves three.
    const auto table = TextTable::Parse("title;Level {0}\r\n\r\nrule;a;b;c\nlast;no line end",
                                        "locales/English.txt", errors);
    ASSERT_TRUE(table) << errors.ToString();
    EXPECT_EQ(table->Size(), 3u);
    EXPECT_EQ(table->Get("title"), "Level {0}");
    EXPECT_EQ(table->Get("rule"), "a;b;c");
    EXPECT_EQ(table->Get("last"), "no line end");
}

TEST(TextTable, AMissingKeyShowsAsTheKey) {
    Engine::ContentErrors errors;
    const auto table = TextTable::Parse("a;A", "t.txt", errors);
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->Has("b"));
    EXPECT_EQ(table->Get("b"), "b");
}

TEST(TextTable, FormatFillsEveryNumberedPlace) {
    Engine::ContentErrors errors;
    const auto table = TextTable::Parse("goal;{0} of {1}, still {0}\nplain;{1}", "t.txt", errors);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Format("goal", {"3", "10"}), "3 of 10, still 3");
    // An argument that looks like a place is not filled again.
    EXPECT_EQ(table->Format("plain", {"x", "{0}"}), "{0}");
}

// The expected text is only a part of the report, so a row may leave out the file name.
struct BadTable {
    const char* text;
    const char* expected;
};

class BadTextTable : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadTextTable, IsRefusedWithTheLine) {
    Engine::ContentErrors errors;
    EXPECT_FALSE(TextTable::Parse(GetParam().text, "locales/English.txt", errors));
    EXPECT_TRUE(errors.Contains(GetParam().expected)) << errors.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadTextTable,
    ::testing::Values(BadTable{"a;A\nno separator", "[locales/English.txt] line 2: expected key;value"},
                      BadTable{"a;A\n;value", "[locales/English.txt] line 2: the key is empty"},
                      BadTable{"a;A\r\nb;B\r\na;again", "line 3: the key \"a\" is already given"}));

}  // namespace
