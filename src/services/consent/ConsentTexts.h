/*
 * Defines each key once as a compile-time string view and gathers them in one array, so code can
 * name a single text or walk through the whole set. The views point at string literals, which live
 * as long as the program, so copies of them stay valid. Being inline, each constant is one shared
 * object across the source files that include it.
 */
#pragma once
// The localisation keys of the privacy window's texts.

#include <array>
#include <string_view>

namespace Zuzuvidi::ConsentTexts {

inline constexpr std::string_view Title = "privacy_title";
inline constexpr std::string_view Description = "privacy_main_description";
inline constexpr std::string_view Accept = "privacy_main_accept";
inline constexpr std::string_view RejectAll = "privacy_main_reject_all";
inline constexpr std::string_view Settings = "privacy_main_settings";
inline constexpr std::string_view Note = "privacy_main_note";
// From here on the keys begin with "privacy_settings_", apart from the "privacy_main_" group
// above.
inline constexpr std::string_view SettingsTitle = "privacy_settings_title";
inline constexpr std::string_view SettingsDescription = "privacy_settings_description";
inline constexpr std::string_view PersonalisedContent = "privacy_settings_personalised_content";
inline constexpr std::string_view PersonalisedAds = "privacy_settings_personalised_ads";
inline constexpr std::string_view Save = "privacy_settings_save";
// Separate from RejectAll, so the two texts can differ in a translation.
inline constexpr std::string_view SettingsRejectAll = "privacy_settings_reject_all";
inline constexpr std::string_view PrivacyPolicy = "privacy_settings_privacy_policy";
inline constexpr std::string_view LearnMore = "privacy_settings_learn_more";
inline constexpr std::string_view Remember = "privacy_settings_remember";

// Lists the constants in their order of declaration. The size is written by hand, so a new key
// needs an entry here and a larger count: 16 entries in an array of 15 do not compile, but 15
// entries in an array of 16 do, leaving an empty view at the end.
inline constexpr std::array<std::string_view, 15> All = {Title,
                                                         Description,
                                                         Accept,
                                                         RejectAll,
                                                         Settings,
                                                         Note,
                                                         SettingsTitle,
                                                         SettingsDescription,
                                                         PersonalisedContent,
                                                         PersonalisedAds,
                                                         Save,
                                                         SettingsRejectAll,
                                                         PrivacyPolicy,
                                                         LearnMore,
                                                         Remember};

}  // namespace Zuzuvidi::ConsentTexts
