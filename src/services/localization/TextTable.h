#pragma once
// One language's texts by key, read from a text table: one `key;value` line each (the value may hold further
// semicolons), empty lines skipped, Windows line ends accepted. Values may hold numbered places "{0}", "{1}"
// that Format fills in. Texts a player reads are always looked up here by key, never written in code.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"

namespace Zuzuvidi {

class TextTable {
public:
    // Reads a table; a line without a separator, with an empty key or repeating a key is reported with its
    // line number, and the table holds the lines that were sound. Nothing when any line was at fault.
    static std::optional<TextTable> Parse(std::string_view text, const std::string& address,
                                          Engine::ContentErrors& errors);

    bool Has(const std::string& key) const { return _texts.contains(key); }
    // The text of a key; the key itself when the table lacks it, so a missing text shows on screen as what
    // it is rather than as nothing.
    const std::string& Get(const std::string& key) const;
    // The text of a key with "{0}", "{1}", ... replaced by the arguments in order.
    std::string Format(const std::string& key, const std::vector<std::string>& arguments) const;
    std::size_t Size() const { return _texts.size(); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace Zuzuvidi
