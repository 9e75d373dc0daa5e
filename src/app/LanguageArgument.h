#pragma once
// The --lang NAME argument of play, screenshot and script: a language that has a text table.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace Zuzuvidi::App {

// The language of a --lang value: Unknown for an empty value (the player's or the device's language), the
// named language when the content has its table, nothing otherwise with the reason (and the names that
// would do) in `error`. `contentRoot` empty: the shipped content.
std::optional<Engine::SystemLanguage> ParseLanguageArgument(const std::string& name,
                                                            const std::filesystem::path& contentRoot,
                                                            std::string& error);

}  // namespace Zuzuvidi::App
