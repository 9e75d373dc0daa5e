/*
 * Chooses the plural form for a count and builds, splits and fills the strings around it. RuleOf
 * maps a language to a rule, PluralFormOf applies that rule to a count, and PluralFormsOf lists
 * what the rule can yield. Those last two switches must agree, because the table check asks for
 * exactly the listed forms. The functions share no state.
 */
#include "services/localization/PluralForms.h"

namespace Nixa::Localization {

using Engine::SystemLanguage;

namespace {

enum class PluralRule {
    OneOther,      // 1 is singular, everything else plural
    ZeroOneOther,  // 0 and 1 are singular
    EastSlavic,    // one (21, 31...), few (2-4, 22-24...), many (0, 5-20, 25-30...)
    Polish,        // one (1 only), few (2-4, 22-24...), many (the rest)
    WestSlavic,    // Czech, Slovak: one (1), few (2-4), other
    NoPlural,      // one form for every count
};

// Languages without a case of their own, English and German among them, fall to OneOther.
// SerboCroatian shares the EastSlavic rule, so its tables need one, few and many keys.
PluralRule RuleOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Russian:
        case SystemLanguage::Ukrainian:
        case SystemLanguage::Belarusian:
        case SystemLanguage::SerboCroatian:
            return PluralRule::EastSlavic;
        case SystemLanguage::Polish:
            return PluralRule::Polish;
        case SystemLanguage::Czech:
        case SystemLanguage::Slovak:
            return PluralRule::WestSlavic;
        case SystemLanguage::French:
            return PluralRule::ZeroOneOther;
        case SystemLanguage::Chinese:
        case SystemLanguage::Japanese:
        case SystemLanguage::Korean:
        case SystemLanguage::Thai:
        case SystemLanguage::Vietnamese:
        case SystemLanguage::Indonesian:
            return PluralRule::NoPlural;
        default:
            return PluralRule::OneOther;
    }
}

}  // namespace

// These names are the key suffixes in the text tables, so changing one cuts off the texts already
// stored under it.
std::string_view PluralFormName(PluralForm form) {
    switch (form) {
        case PluralForm::One:
            return "one";
        case PluralForm::Few:
            return "few";
        case PluralForm::Many:
            return "many";
        case PluralForm::Other:
            return "other";
    }
    return "other";
}

PluralForm PluralFormOf(SystemLanguage language, long long count) {
    const long long n = count < 0 ? -count : count;
    const long long last = n % 10;
    const long long lastTwo = n % 100;
    switch (RuleOf(language)) {
        case PluralRule::OneOther:
            return n == 1 ? PluralForm::One : PluralForm::Other;
        case PluralRule::ZeroOneOther:
            return n <= 1 ? PluralForm::One : PluralForm::Other;
        case PluralRule::EastSlavic:
        case PluralRule::Polish: {
            // Russian 21 has last 1 and lastTwo 21, so it is One, while 11 is kept out by the
            // lastTwo test and ends as Many. Polish takes One for 1 alone, so 21 becomes Many
            // there.
            const bool one = RuleOf(language) == PluralRule::Polish ? n == 1 : last == 1 && lastTwo != 11;
            if (one) {
                return PluralForm::One;
            }
            // 2-4, 22-24, ... but not 12-14.
            const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
            // 22 is Few; 112 has lastTwo 12 and so goes to Many, as do 0 and 5.
            return few ? PluralForm::Few : PluralForm::Many;
        }
        case PluralRule::WestSlavic:
            if (n == 1) {
                return PluralForm::One;
            }
            return n >= 2 && n <= 4 ? PluralForm::Few : PluralForm::Other;
        case PluralRule::NoPlural:
            return PluralForm::Other;
    }
    return PluralForm::Other;
}

std::vector<PluralForm> PluralFormsOf(SystemLanguage language) {
    switch (RuleOf(language)) {
        case PluralRule::OneOther:
        case PluralRule::ZeroOneOther:
            return {PluralForm::One, PluralForm::Other};
        case PluralRule::EastSlavic:
        case PluralRule::Polish:
            return {PluralForm::One, PluralForm::Few, PluralForm::Many};
        case PluralRule::WestSlavic:
            return {PluralForm::One, PluralForm::Few, PluralForm::Other};
        case PluralRule::NoPlural:
            return {PluralForm::Other};
    }
    return {PluralForm::Other};
}

std::string PluralKey(std::string_view baseKey, PluralForm form) {
    std::string key(baseKey);
    key += PluralSeparator;
    key += PluralFormName(form);
    return key;
}

// Splits at the last separator, so "a#b#one" gives "a#b"; what follows it is not compared with the
// form names. The result is a view into the key's characters and must not outlive them.
std::string_view PluralBaseKey(std::string_view key) {
    const std::size_t separator = key.rfind(PluralSeparator);
    return separator == std::string_view::npos || separator == 0 ? std::string_view()
                                                                 : key.substr(0, separator);
}

std::string FillCount(std::string_view text, long long count) {
    const std::string number = std::to_string(count);
    std::string filled;
    std::size_t start = 0;
    // For "Serve {n} clients" and 5, the place is found at 6, "Serve " and "5" are appended, and
    // the search goes on from 9, which leaves " clients" for the last append. Text without a place
    // comes back unchanged.
    for (std::size_t found = text.find(CountPlaceholder); found != std::string_view::npos;
         found = text.find(CountPlaceholder, start)) {
        filled.append(text.substr(start, found - start));
        filled += number;
        start = found + CountPlaceholder.size();
    }
    filled.append(text.substr(start));
    return filled;
}

}  // namespace Nixa::Localization
