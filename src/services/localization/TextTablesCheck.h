#pragma once
// Checks the shipped text tables (content/locales/<Language>.txt) as a set: every file names a language of
// the engine's list, English is there, no table has skipped lines or duplicate keys, and every table has
// every key any other table has or the game uses. A counted key ("name#form") must have exactly the plural
// forms its table's language uses.

#include <string>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/content/ContentLoader.h"
#include "engine/platform/SystemLanguage.h"

namespace Nixa::Localization {

// A key the game asks for: a plain key, or the base of a counted key.
struct RequiredTextKey {
    std::string key;
    bool counted = false;
};

// The languages that have a table under the content root, in the engine's order.
std::vector<Engine::SystemLanguage> ShippedLanguages(const Engine::ContentLoader& loader);

// Adds every problem to `errors` ("Localization: [locales/German.txt] line 4: ...").
void CheckTextTables(const Engine::ContentLoader& loader, const std::vector<RequiredTextKey>& required,
                     Engine::ContentErrors& errors);

}  // namespace Nixa::Localization
