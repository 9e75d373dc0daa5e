/*
 * Checks how a count selects a plural form and how that form becomes part of a text key. A table
 * of language, count and expected form covers the rules at their edges, and a sweep over the known
 * languages ties the chosen form to the list of forms a language declares. The last test covers
 * the helpers that join a key with its form, take it apart again and put the number into the text.
 */
#include "services/localization/PluralForms.h"

#include <gtest/gtest.h>

namespace {

using Engine::SystemLanguage;
using namespace Nixa::Localization;

struct FormCase {
    SystemLanguage language;
    long long count;
    PluralForm form;
};

class PluralFormOfCount : public ::testing::TestWithParam<FormCase> {};

TEST_P(PluralFormOfCount, FollowsTheLanguagesRule) {
    const auto& c = GetParam();
    EXPECT_EQ(PluralFormOf(c.language, c.count), c.form)
        << Engine::SystemLanguageName(c.language) << " " << c.count;
}

// Russian looks at the last digits: 1, 21 and 101 end in 1 and take one, but 11 and 111 end in 11
// and take many. Likewise 2, 4 and 23 take few while 12 and 14 take many, as do 0, 5 and 20.
// Polish keeps one for 1 alone, so 21 is many; French counts 0 as one; Japanese has no singular,
// so even 1 is other.
INSTANTIATE_TEST_SUITE_P(Counts, PluralFormOfCount,
                         ::testing::Values(FormCase{SystemLanguage::English, 1, PluralForm::One},
                                           FormCase{SystemLanguage::English, 0, PluralForm::Other},
                                           FormCase{SystemLanguage::English, 2, PluralForm::Other},
                                           FormCase{SystemLanguage::English, 21, PluralForm::Other},
                                           FormCase{SystemLanguage::German, 1, PluralForm::One},
                                           FormCase{SystemLanguage::German, 5, PluralForm::Other},
                                           FormCase{SystemLanguage::Spanish, 1, PluralForm::One},
                                           FormCase{SystemLanguage::Spanish, 0, PluralForm::Other},
                                           FormCase{SystemLanguage::French, 0, PluralForm::One},
                                           FormCase{SystemLanguage::Russian, 1, PluralForm::One},
                                           FormCase{SystemLanguage::Russian, 21, PluralForm::One},
                                           FormCase{SystemLanguage::Russian, 101, PluralForm::One},
                                           FormCase{SystemLanguage::Russian, 11, PluralForm::Many},
                                           FormCase{SystemLanguage::Russian, 111, PluralForm::Many},
                                           FormCase{SystemLanguage::Russian, 2, PluralForm::Few},
                                           FormCase{SystemLanguage::Russian, 4, PluralForm::Few},
                                           FormCase{SystemLanguage::Russian, 23, PluralForm::Few},
                                           FormCase{SystemLanguage::Russian, 12, PluralForm::Many},
                                           FormCase{SystemLanguage::Russian, 14, PluralForm::Many},
                                           FormCase{SystemLanguage::Russian, 0, PluralForm::Many},
                                           FormCase{SystemLanguage::Russian, 5, PluralForm::Many},
                                           FormCase{SystemLanguage::Russian, 20, PluralForm::Many},
                                           FormCase{SystemLanguage::Polish, 21, PluralForm::Many},
                                           FormCase{SystemLanguage::Japanese, 1, PluralForm::Other}));

// The two functions must agree, because a form that is chosen but not declared would ask for a key
// that no translator was told to supply. Counts 0 to 200 pass through the last two digits twice,
// including 11 to 14 and 111 to 114.
TEST(PluralForms, EveryFormARuleGivesIsAmongTheLanguagesForms) {
    for (SystemLanguage language : Engine::AllSystemLanguages()) {
        const auto forms = PluralFormsOf(language);
        for (long long count = 0; count <= 200; ++count) {
            EXPECT_NE(std::find(forms.begin(), forms.end(), PluralFormOf(language, count)), forms.end())
                << Engine::SystemLanguageName(language) << " " << count;
        }
    }
}

TEST(PluralForms, KeysAndCounts) {
    EXPECT_EQ(PluralKey("ui_goal_clients", PluralForm::Few), "ui_goal_clients#few");
    EXPECT_EQ(PluralBaseKey("ui_goal_clients#few"), "ui_goal_clients");
    // An empty result means the key is not a counted one. That covers a key without a form suffix
    // as well as "#one", which has a suffix but nothing before it.
    EXPECT_EQ(PluralBaseKey("ui_goal_clients"), "");
    EXPECT_EQ(PluralBaseKey("#one"), "");
    EXPECT_EQ(FillCount("Serve {n} clients", 3), "Serve 3 clients");
    EXPECT_EQ(FillCount("{n}/{n}", 12), "12/12");
    EXPECT_EQ(FillCount("no count", 3), "no count");
}

}  // namespace
