/*
 * Turns a rich-text string into a flat list of runs in reading order. ParseRichText scans once
 * from left to right, gathers ordinary characters in one buffer, and empties it into a Text run
 * whenever a line break or a valid sprite tag is met. ParseSpriteTag judges the inside of a tag; a
 * refusal sends the '<' back to the buffer as ordinary text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <string>

namespace Engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

void SkipSpaces(std::string_view s, std::size_t& i) {
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
}

// Parses the inside of `<sprite="Name" index=0>` (without the angle brackets). False when malformed.
bool ParseSpriteTag(std::string_view tag, TextRun& run) {
    constexpr std::string_view prefix = "sprite=\"";
    if (tag.size() < prefix.size() || !EqualsIgnoreCase(tag.substr(0, prefix.size()), prefix)) {
        return false;
    }
    // For sprite="Name" index=0 the prefix takes 8 characters, so the name starts at 8, the
    // closing quote is at 12 and the name is 4 long. An empty name is refused.
    std::size_t i = prefix.size();
    const std::size_t close = tag.find('"', i);
    if (close == std::string_view::npos || close == i) {
        return false;
    }
    // The run is filled before the rest of the tag is checked, so its contents count only when the
    // result is true.
    run.kind = TextRun::Kind::Sprite;
    run.value = std::string(tag.substr(i, close - i));
    run.index = 0;
    i = close + 1;
    SkipSpaces(tag, i);
    if (i == tag.size()) {
        return true;
    }
    constexpr std::string_view indexKey = "index=";
    if (tag.size() - i < indexKey.size() || !EqualsIgnoreCase(tag.substr(i, indexKey.size()), indexKey)) {
        return false;
    }
    i += indexKey.size();
    if (i == tag.size()) {
        return false;
    }
    int value = 0;
    for (; i < tag.size() && std::isdigit(static_cast<unsigned char>(tag[i])); ++i) {
        value = value * 10 + (tag[i] - '0');
        // Checked after each digit, so value stays far below the int limit: 1000000 passes,
        // 1000001 is refused.
        if (value > 1'000'000) {
            return false;
        }
    }
    SkipSpaces(tag, i);
    if (i != tag.size()) {
        return false;
    }
    run.index = value;
    return true;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::string pending;
    auto flush = [&] {
        if (!pending.empty()) {
            runs.push_back({TextRun::Kind::Text, std::move(pending), 0});
            // A moved-from string has unspecified contents, so it is emptied before more text is
            // gathered.
            pending.clear();
        }
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            flush();
            runs.push_back({TextRun::Kind::LineBreak, {}, 0});
            // "\r\n" is one break.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (c == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                if (EqualsIgnoreCase(tag, "br")) {
                    flush();
                    runs.push_back({TextRun::Kind::LineBreak, {}, 0});
                    i = close + 1;
                    continue;
                }
                TextRun sprite;
                if (ParseSpriteTag(tag, sprite)) {
                    flush();
                    runs.push_back(std::move(sprite));
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is consumed, so a later tag is still found: in "a < b<br>" the first
        // '<' becomes text and the <br> still breaks the line.
        pending.push_back(c);
        ++i;
    }
    flush();
    return runs;
}

}  // namespace Engine
