/*
 * Parses a table in one pass and prepares its values for display. Entries stay in file order in
 * _entries, while _index maps each key to its position there, which is how Find reaches a value.
 * ExpandLineBreaks and FillPlaces work on copies and leave the table unchanged.
 */
#include "services/localization/LocaleStrings.h"

namespace Nixa::Localization {

namespace {

// Calls `line` for each line of the text, with its 1-based number.
template <typename LineFunction>
void ForEachLine(std::string_view text, LineFunction line) {
    std::size_t start = 0;
    int number = 1;
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            if (start < text.size()) {
                line(text.substr(start), number);
            }
            return;
        }
        line(text.substr(start, end - start), number);
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
        ++number;
    }
}

}  // namespace

LocaleStrings LocaleStrings::Parse(std::string_view text) {
    LocaleStrings table;
    ForEachLine(text, [&table](std::string_view line, int number) {
        const std::size_t first = line.find(';');
        if (first == std::string_view::npos || first == 0) {
            if (!line.empty()) {
                table._skippedLines.push_back(number);
            }
            return;
        }
        const std::size_t second = line.find(';', first + 1);
        std::string key(line.substr(0, first));
        // In "a;b;c" first is 1 and second is 3, so one character, "b", is taken. "a;" gives an
        // empty value and is still an entry.
        std::string value(line.substr(
            first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
        if (table._index.contains(key)) {
            table._duplicates += key + "; ";
            return;
        }
        // The size before the append is the new entry's position. The key is copied here because
        // the next statement moves it away.
        table._index.emplace(key, table._entries.size());
        table._entries.emplace_back(std::move(key), std::move(value));
    });
    return table;
}

const std::string* LocaleStrings::Find(std::string_view key) const {
    const auto found = _index.find(std::string(key));
    return found == _index.end() ? nullptr : &_entries[found->second].second;
}

std::string ExpandLineBreaks(std::string_view value) {
    std::string shown;
    shown.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            shown += '\n';
            ++i;
        } else {
            shown += value[i];
        }
    }
    return shown;
}

std::string FillPlaces(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled(text);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted argument, so an argument that contains its own
        // place, such as "{0}" for place 0, is inserted once and not expanded forever.
        for (std::size_t at = filled.find(place); at != std::string::npos;
             at = filled.find(place, at + arguments[i].size())) {
            filled.replace(at, place.size(), arguments[i]);
        }
    }
    return filled;
}

}  // namespace Nixa::Localization
