/*
 * Reads an SVG's root element by scanning the text, without a full XML parser. ReadSvgRoot has
 * ReadRoot find the tag and split its attributes, then turns the lengths and the viewBox into
 * numbers and fills a missing size from the viewBox. ReadSvgSize returns just the size from that
 * same reading, so the two agree. Malformed input gives an empty optional at the step that notices
 * it, and the callers pass that on.
 */
#include "engine/sdl/SvgSize.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/CharConv.h"

namespace Engine::Sdl {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Only narrows the view and never copies, so the result still points into the original text;
// ReadRoot depends on that for its offsets.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads a number at the start of text and drops it from text; nothing when there is none.
std::optional<float> TakeNumber(std::string_view& text) {
    // On failure text is left as it was. On success "+12px" gives 12 and leaves "px".
    float value = 0.0f;
    // from_chars takes no leading '+', which SVG numbers may have.
    const std::size_t sign = !text.empty() && text.front() == '+' ? 1 : 0;
    const auto [end, error] = FromChars(text.data() + sign, text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    // The end pointer is measured from the start of text, so a skipped '+' is removed along with
    // the digits.
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// An absolute length in pixels (96 per inch); relative units (%, em, ex) and junk give nothing.
std::optional<float> AbsoluteLength(std::string_view text) {
    // What follows the number must match a unit exactly: "72pt" gives 72 × 96 / 72 = 96 pixels,
    // but "72 pt" and "72PT" give nothing. Zero and negative lengths are refused too.
    text = Trim(text);
    const std::optional<float> number = TakeNumber(text);
    if (!number || *number <= 0.0f) {
        return std::nullopt;
    }
    struct Unit {
        std::string_view name;
        float pixels;
    };
    static constexpr std::array<Unit, 7> units{{{"", 1.0f},
                                                {"px", 1.0f},
                                                {"pt", 96.0f / 72.0f},
                                                {"pc", 16.0f},
                                                {"mm", 96.0f / 25.4f},
                                                {"cm", 96.0f / 2.54f},
                                                {"in", 96.0f}}};
    for (const Unit& unit : units) {
        if (text == unit.name) {
            return *number * unit.pixels;
        }
    }
    return std::nullopt;
}

// A "min-x min-y width height" viewBox (spaces and/or commas between) with a positive size.
std::optional<SvgViewBox> ReadViewBox(std::string_view text) {
    std::array<float, 4> values{};
    for (float& value : values) {
        // Takes any run of spaces and commas, even an empty one, so "10-5" reads as 10 and then
        // -5.
        while (!text.empty() && (IsSpace(text.front()) || text.front() == ',')) {
            text.remove_prefix(1);
        }
        const std::optional<float> number = TakeNumber(text);
        if (!number) {
            return std::nullopt;
        }
        value = *number;
    }
    // Leftover text, such as a fifth number or a trailing comma, makes the whole viewBox
    // unreadable. The origin may be negative, but the size may not be zero.
    if (!Trim(text).empty() || values[2] <= 0.0f || values[3] <= 0.0f) {
        return std::nullopt;
    }
    return SvgViewBox{values[0], values[1], values[2], values[3]};
}

// The tag text of the first element (after the prolog, comments and a doctype), from its name to before '>'.
std::optional<std::string_view> RootTag(std::string_view svg) {
    std::size_t at = 0;
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = svg.substr(at);
        std::string_view closing = ">";
        // Comments also start with "<!", so they are tested before the doctype case; otherwise a
        // '>' inside a comment would end it early.
        if (rest.starts_with("<!--")) {
            closing = "-->";
        } else if (rest.starts_with("<?")) {
            closing = "?>";
        } else if (!rest.starts_with("<!")) {
            const std::size_t end = rest.find('>');
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            // Drops the '<' and stops before the '>', so a self-closing tag keeps its final '/',
            // which ReadRoot looks for.
            return rest.substr(1, end - 1);
        }
        const std::size_t end = rest.find(closing);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        // Moves past the skipped construct so that a '<' inside it is not taken for an element.
        at += end + closing.size();
    }
    return std::nullopt;
}

// The three views point into the SVG text and are valid only as long as it is; the other
// attributes are copied because they are joined into a new string.
struct RootAttributes {
    std::optional<std::string_view> width;
    std::optional<std::string_view> height;
    std::optional<std::string_view> viewBox;
    std::string others;
    std::size_t tagBegin = 0;
    std::size_t tagEnd = 0;
    bool selfClosing = false;
};

std::optional<RootAttributes> ReadRoot(std::string_view svg) {
    const std::optional<std::string_view> found = RootTag(svg);
    if (!found) {
        return std::nullopt;
    }
    std::string_view tag = *found;
    // The character after the name is checked so that a longer name starting with "svg" is not
    // accepted.
    if (!tag.starts_with("svg") || (tag.size() > 3 && !IsSpace(tag[3]) && tag[3] != '/')) {
        return std::nullopt;
    }
    RootAttributes attributes;
    // The offsets include the angle brackets. For a text that starts with <svg a='1'>, the tag
    // view starts at 1 and has 9 characters, giving tagBegin 0 and tagEnd 11, just past the '>'.
    attributes.tagBegin = static_cast<std::size_t>(tag.data() - svg.data()) - 1;
    attributes.tagEnd = static_cast<std::size_t>(tag.data() - svg.data()) + tag.size() + 1;
    tag.remove_prefix(3);
    // Each round takes one name and its quoted value off the front, so the tag shrinks until no
    // '=' is left. What then remains is "/" for a self-closing root.
    while (true) {
        tag = Trim(tag);
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) {
            attributes.selfClosing = tag == "/";
            return attributes;
        }
        const std::string_view name = Trim(tag.substr(0, equals));
        tag = Trim(tag.substr(equals + 1));
        if (tag.empty() || (tag.front() != '"' && tag.front() != '\'')) {
            return std::nullopt;
        }
        // Searching for the same quote that opened the value lets the other kind appear inside it.
        const std::size_t close = tag.find(tag.front(), 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view value = tag.substr(1, close - 1);
        const std::string_view written = tag.substr(0, close + 1);
        tag.remove_prefix(close + 1);
        // If width, height or viewBox is repeated, the last one counts. preserveAspectRatio is
        // dropped because SvgBandText writes its own, and a second copy would clash with it.
        if (name == "width") {
            attributes.width = value;
        } else if (name == "height") {
            attributes.height = value;
        } else if (name == "viewBox") {
            attributes.viewBox = value;
        } else if (name != "preserveAspectRatio") {
            // The value is added with its original quotes, and the leading space lets the string
            // follow "<svg" directly.
            attributes.others.append(" ").append(name).append("=").append(written);
        }
    }
}

}  // namespace

std::optional<SvgRoot> ReadSvgRoot(std::string_view svg) {
    const std::optional<RootAttributes> root = ReadRoot(svg);
    if (!root) {
        return std::nullopt;
    }
    // An unreadable viewBox is treated like an absent one, so a root with a usable width and
    // height is still accepted.
    const std::optional<SvgViewBox> viewBox = root->viewBox ? ReadViewBox(*root->viewBox) : std::nullopt;
    std::optional<float> width = root->width ? AbsoluteLength(*root->width) : std::nullopt;
    std::optional<float> height = root->height ? AbsoluteLength(*root->height) : std::nullopt;
    // Each side falls back on its own: width="100%" and height="48" with a viewBox 24 wide give 24
    // × 48. With no viewBox, both lengths must be absolute.
    if (!width && viewBox) {
        width = viewBox->width;
    }
    if (!height && viewBox) {
        height = viewBox->height;
    }
    if (!width || !height) {
        return std::nullopt;
    }
    SvgRoot result;
    result.size = SvgSize{*width, *height};
    result.viewBox = viewBox;
    result.tagBegin = root->tagBegin;
    result.tagEnd = root->tagEnd;
    result.otherAttributes = root->others;
    result.selfClosing = root->selfClosing;
    return result;
}

std::optional<SvgSize> ReadSvgSize(std::string_view svg) {
    const std::optional<SvgRoot> root = ReadSvgRoot(svg);
    if (!root) {
        return std::nullopt;
    }
    return root->size;
}

}  // namespace Engine::Sdl
