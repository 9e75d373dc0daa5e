#pragma once
// A text table: one language's texts by key, read from plain text with one `key;value` line each.
//
// Lines end at CR LF, LF or a lone CR. A line is split at every ";": the first piece is the key, the second
// the value, later pieces are dropped (a value cannot hold ";"). A line with no ";" or an empty key is
// skipped. Keys and values are kept exactly as written. A key seen again keeps its first value and is listed
// among the duplicates. "\n" (backslash, n) in a value stands for a line break; text components turn it
// into one when they show the value.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Nixa::Localization {

class LocaleStrings {
public:
    // Parses the text; never fails (bad lines are skipped and counted).
    static LocaleStrings Parse(std::string_view text);

    // The value of a key, or null when the table does not have it.
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The entries in the order of the file (first occurrences only).
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return _entries; }
    std::size_t Size() const { return _entries.size(); }

    // Keys that appeared more than once, each followed by "; ", in the order their repeats were met
    // ("x; y; "). Empty when there were none.
    const std::string& DuplicatesText() const { return _duplicates; }
    // 1-based line numbers of lines that had text but were skipped (no ";" or an empty key).
    const std::vector<int>& SkippedLines() const { return _skippedLines; }

private:
    std::vector<std::pair<std::string, std::string>> _entries;
    std::unordered_map<std::string, std::size_t> _index;
    std::string _duplicates;
    std::vector<int> _skippedLines;
};

// The value as shown: every backslash-n pair becomes a line break.
std::string ExpandLineBreaks(std::string_view value);
// Replaces "{0}", "{1}", ... with the arguments in order.
std::string FillPlaces(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace Nixa::Localization
