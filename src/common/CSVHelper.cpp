/*
 * Turns separated text into rows of strings while the object is constructed: the text is cut into
 * lines, each line into fields, and each field loses its outer quotes. Cutting comes first, so
 * with a comma separator "a,b" in quotes still becomes two fields.
 */
#include "common/CSVHelper.h"

#include <string_view>

namespace Zuzuvidi {
namespace {

// Lines end at a line feed only; a carriage return before it stays part of the line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            // The text after the last line feed counts as a line even when empty: "a\n" gives "a"
            // and "".
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string_view> SplitFields(std::string_view line, std::string_view separator) {
    std::vector<std::string_view> fields;
    // An empty separator matches everywhere without moving start forward, so the loop below would
    // never end.
    if (separator.empty()) {
        fields.push_back(line);
        return fields;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + separator.size();
    }
}

// Strips every quote at both ends but keeps inner ones: ""a"b" becomes a"b, and a field of quotes
// alone becomes empty.
std::string TrimQuotes(std::string_view field) {
    const std::size_t first = field.find_first_not_of('"');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = field.find_last_not_of('"');
    return std::string(field.substr(first, last - first + 1));
}

}  // namespace

CSVHelper::CSVHelper(std::string csvText, std::string separatorText)
    : csv(std::move(csvText)), separator(std::move(separatorText)) {
    for (std::string_view line : SplitLines(csv)) {
        // Blank lines add no row, so row indexes can fall behind line numbers.
        if (line.empty()) {
            continue;
        }
        Row row;
        for (std::string_view field : SplitFields(line, separator)) {
            row.push_back(TrimQuotes(field));
        }
        _rows.push_back(std::move(row));
    }
}

}  // namespace Zuzuvidi
