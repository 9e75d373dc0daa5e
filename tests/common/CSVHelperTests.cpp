#include "common/CSVHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zuzuvidi {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct CsvCase {
    const char* name;
    std::string text;
    std::string separator;
    Rows rows;
};

class CSVHelperTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CSVHelperTest, BuildsTheRows) {
    const auto& c = GetParam();
    const CSVHelper helper(c.text, c.separator);
    EXPECT_EQ(helper.Rows(), c.rows);
    EXPECT_EQ(helper.Csv(), c.text);
    EXPECT_EQ(helper.Separator(), c.separator);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CSVHelperTest,
    ::testing::Values(
        CsvCase{"EmptyLinesDropped", "a,b\n\n\"c\",d", ",", {{"a", "b"}, {"c", "d"}}},
        // No quoting rule: the separator splits inside quotes, and only the outer quotes of each piece go.
        CsvCase{"QuotedSeparatorStillSplits", "\"x,y\",z", ",", {{"x", "y", "z"}}},
        CsvCase{"EmptyFieldsKept", ",a,,\n", ",", {{"", "a", "", ""}}},
        CsvCase{"AllOuterQuotesRemovedInnerKept", "\"\"a\"b\"\",\"\"\"", ",", {{"a\"b", ""}}},
        CsvCase{"NothingElseTrimmed", " a , b ", ",", {{" a ", " b "}}},
        // Lines end at a line feed only; a carriage return stays in the last field.
        CsvCase{"CarriageReturnKept", "a,b\r\nc", ",", {{"a", "b\r"}, {"c"}}},
        CsvCase{"LongSeparator", "a;;b;c", ";;", {{"a", "b;c"}}},
        CsvCase{"FirstLineIsAnOrdinaryRow", "Name,Price\nTea,3", ",", {{"Name", "Price"}, {"Tea", "3"}}},
        CsvCase{"EmptyText", "", ",", {}},
        CsvCase{"EmptySeparatorKeepsLinesWhole", "a,b\nc", "", {{"a,b"}, {"c"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CSVHelperDefaultTest, SeparatorDefaultsToComma) {
    const CSVHelper helper("a,b");
    EXPECT_EQ(helper.Separator(), ",");
    EXPECT_EQ(helper.Rows(), (Rows{{"a", "b"}}));
}

}  // namespace
}  // namespace Zuzuvidi
