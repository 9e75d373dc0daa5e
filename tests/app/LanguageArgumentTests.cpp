/*
 * Checks which values --lang takes, what the refusal says, and that a script given a refused
 * language ends with status 2.
 */
#include "app/LanguageArgument.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptCommand.h"

namespace {

using Engine::SystemLanguage;
using Zuzuvidi::App::ParseLanguageArgument;

TEST(LanguageArgument, TakesShippedLanguagesAndRefusesTheRestWithTheKnownNames) {
    std::string error;
    // An empty argument is not a refusal: it gives the value Unknown, while a refused name gives
    // no value.
    EXPECT_EQ(ParseLanguageArgument("", {}, error), SystemLanguage::Unknown);
    EXPECT_EQ(ParseLanguageArgument("German", {}, error), SystemLanguage::German);
    EXPECT_EQ(ParseLanguageArgument("Russian", {}, error), SystemLanguage::Russian);
    // The match is exact: wrong case, a real language outside the known list, a path and a file
    // name are all refused.
    for (const char* name : {"german", "Klingon", "French", "../English", "English.txt"}) {
        error.clear();
        EXPECT_FALSE(ParseLanguageArgument(name, {}, error)) << name;
        EXPECT_EQ(error, std::string("--lang: unknown language \"") + name +
                             "\" (known: English, German, Russian, Spanish)");
    }
}

TEST(LanguageArgument, ScriptRefusesAnUnknownLanguageBeforeRunning) {
    Zuzuvidi::App::ScriptOptions options;
    options.language = "Klingon";
    std::ostringstream out;
    std::ostringstream err;
    // The script text is passed in directly, so no file is needed. The message carries the
    // command's name in front of the parser's own text.
    EXPECT_EQ(Zuzuvidi::App::RunScriptText("start 1 1\n", "test.zzs", options, out, err), 2);
    EXPECT_NE(err.str().find("script: --lang: unknown language \"Klingon\""), std::string::npos) << err.str();
}

}  // namespace
