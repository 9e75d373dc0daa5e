#pragma once
// Every localisation key the game's code shows, so the text-table check can require them of every table.

#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "services/localization/TextTablesCheck.h"

namespace Zuzuvidi {

// The keys the code asks for, with the name of each shipped language (for the language list).
std::vector<Nixa::Localization::RequiredTextKey> GameTextKeys(
    const std::vector<Engine::SystemLanguage>& shippedLanguages);

}  // namespace Zuzuvidi
