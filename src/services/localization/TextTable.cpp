/*
 * Builds a key-to-text map from a text table and answers lookups from it. Parse goes on after a
 * bad line, so one run reports the faults of the whole table. Get and Format only read the
 * finished map.
 */
#include "services/localization/TextTable.h"

#include "services/localization/LocaleStrings.h"

namespace Zuzuvidi {

std::optional<TextTable> TextTable::Parse(std::string_view text, const std::string& address,
                                          Engine::ContentErrors& errors) {
    TextTable table;
    // The list may already hold errors from elsewhere, so success is judged by whether it grew
    // from here on.
    const std::size_t before = errors.Size();
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // Reads a last line that has no line break: in "a;1\nb;2" the second line ends at 7, then
    // start becomes 8 and the loop stops. A closing line break only yields an empty line, which is
    // skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber);
        const std::size_t separator = line.find(';');
        if (separator == std::string_view::npos) {
            errors.Add(address, where, "expected key;value, got \"" + std::string(line) + "\"");
            continue;
        }
        const std::string key(line.substr(0, separator));
        if (key.empty()) {
            errors.Add(address, where, "the key is empty");
            continue;
        }
        if (!table._texts.emplace(key, std::string(line.substr(separator + 1))).second) {
            errors.Add(address, where, "the key \"" + key + "\" is already given");
        }
    }
    if (errors.Size() != before) {
        return std::nullopt;
    }
    return table;
}

const std::string& TextTable::Get(const std::string& key) const {
    const auto it = _texts.find(key);
    // A missing key returns the caller's own string by reference, so the result must not outlive
    // the argument.
    return it == _texts.end() ? key : it->second;
}

std::string TextTable::Format(const std::string& key, const std::vector<std::string>& arguments) const {
    return Nixa::Localization::FillPlaces(Get(key), arguments);
}

}  // namespace Zuzuvidi
