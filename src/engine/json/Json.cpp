/*
 * Turns JSON text into values, values into typed fields and fields back into values, reporting
 * what does not fit with its file and position or field path. ParseJson checks the nesting before
 * it runs the library's parser. The ReadJsonValue overloads then convert single values, floats by
 * way of the double overload and integers through ReadJsonInteger. JsonObjectReader finds members
 * by name and passes a longer path down to nested objects. JsonContext travels along with the file
 * name, the error list and the clock, which DateTime needs in both directions.
 */
#include "engine/json/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/CharConv.h"
#include "engine/time/TimeText.h"

namespace Engine {
namespace {

// Offset zero, for contexts that were given no clock.
const WallClock& ClockOf(const JsonContext& context) {
    // Static because callers receive a reference, which must outlive this call.
    static const FakeWallClock utc;
    return context.clock != nullptr ? *context.clock : utc;
}

// The position of byte `offset` (0-based) as a 1-based line and column.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The offset of the first bracket that opens a level deeper than `limit`, if any. Brackets inside strings do
// not count; a malformed text is left to the parser.
std::optional<std::size_t> TooDeep(std::string_view text, std::size_t limit) {
    // With a limit of 2, the text "[[[" gives offset 2, the third bracket. Arrays and objects
    // share one count, and the kinds of bracket are not matched against each other.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that \" does not end the string and expose
                // its brackets to the count.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth test above keeps a stray closing bracket from wrapping the unsigned
            // counter, which could make a shallow text look too deep.
            --depth;
        }
    }
    return std::nullopt;
}

// The reason part of the library's message, without its own id and position prefix.
std::string ParseReason(const std::string& message) {
    std::string reason = message;
    if (const auto bracket = reason.find("] ");
        reason.rfind("[json.exception", 0) == 0 && bracket != std::string::npos) {
        reason = reason.substr(bracket + 2);
    }
    if (reason.rfind("parse error", 0) == 0) {
        if (const auto colon = reason.find(": "); colon != std::string::npos) {
            reason = reason.substr(colon + 2);
        }
    }
    return reason;
}

}  // namespace

// The names carry their article so that they fit straight after "found " in error texts. 5 is "an
// integer" and 5.0 "a number", since the library stores them as different types.
std::string JsonTypeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
    }
    return "an unknown value";
}

std::string JsonMemberPath(const std::string& parent, std::string_view member) {
    return parent.empty() ? std::string(member) : parent + "." + std::string(member);
}

std::string JsonIndexPath(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

std::string DumpJson(const Json& value) {
    // Invalid UTF-8 in a string is replaced rather than thrown about.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, const std::string& file, ContentErrors& errors,
                              JsonParseQuoting quoting) {
    // The parser, the printer and the destructor all recurse once per level: a bound keeps a hostile text
    // from exhausting the stack.
    if (const auto deep = TooDeep(text, MaxJsonDepth)) {
        const auto [line, column] = LineAndColumn(text, *deep);
        errors.Add(file, "line " + std::to_string(line) + ", column " + std::to_string(column),
                   "malformed JSON: nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // error.byte counts the bytes read up to and including the one at fault.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        const auto [line, column] = LineAndColumn(text, offset);
        std::string reason = ParseReason(error.what());
        if (const auto quoted = reason.find("; last read:");
            quoting == JsonParseQuoting::Hide && quoted != std::string::npos) {
            // The library puts the text it last read after this marker, so everything from there
            // on is cut.
            reason.erase(quoted);
        }
        errors.Add(file, "line " + std::to_string(line) + ", column " + std::to_string(column),
                   "malformed JSON: " + reason);
    } catch (const Json::exception& error) {
        // Reached, for example, by 1e400, which the library reports as a number overflow and not
        // as a parse error. This exception has no byte offset, so the position stays empty.
        errors.Add(file, "", std::string("malformed JSON: ") + ParseReason(error.what()));
    }
    return std::nullopt;
}

bool ReadJsonValue(const Json& value, bool& out, const JsonContext& context, const std::string& path) {
    // No conversion is tried: 0, 1 and "true" are all errors here.
    if (!value.is_boolean()) {
        context.Error(path, "expected a boolean, found " + JsonTypeName(value));
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadJsonValue(const Json& value, std::string& out, const JsonContext& context, const std::string& path) {
    if (!value.is_string()) {
        context.Error(path, "expected a string, found " + JsonTypeName(value));
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool ReadJsonValue(const Json& value, double& out, const JsonContext& context, const std::string& path) {
    // Integers pass as well, so 3 reads as 3.0. Beyond 2^53 a double cannot hold every integer,
    // and the value may be rounded.
    if (!value.is_number()) {
        context.Error(path, "expected a number, found " + JsonTypeName(value));
        return false;
    }
    out = value.get<double>();
    return true;
}

bool ReadJsonValue(const Json& value, float& out, const JsonContext& context, const std::string& path) {
    double number = 0;
    if (!ReadJsonValue(value, number, context, path)) {
        return false;
    }
    // Checked while still a double, because converting a finite value beyond the float range, such
    // as 1e39, is undefined. Values that are merely too precise are rounded, not refused.
    if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        context.Error(path, "the number " + value.dump() + " is out of range for a 32-bit float");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool ReadJsonValue(const Json& value, DateTime& out, const JsonContext& context, const std::string& path) {
    if (!value.is_string()) {
        context.Error(path, "expected a date-time string, found " + JsonTypeName(value));
        return false;
    }
    const std::string& text = value.get_ref<const std::string&>();
    // The same clock choice serves FormatIso8601 when writing, so both directions take local times
    // at the same offset.
    const std::optional<DateTime> parsed = ParseIso8601(text, ClockOf(context));
    if (!parsed) {
        context.Error(path,
                      "\"" + text + "\" is not a date-time of the form yyyy-MM-ddTHH:mm:ss[.fffffff][zone]");
        return false;
    }
    out = *parsed;
    return true;
}

bool ReadJsonValue(const Json& value, Json& out, const JsonContext&, const std::string&) {
    // Takes a value of any type, null included. JsonObjectReader::Read skips a null member before
    // it gets here, but a null inside a vector is copied.
    out = value;
    return true;
}

// Works in two stages: the value is first brought to a 64-bit signed integer, then held against
// the caller's inclusive bounds. The integer template passes the limits of its own type, so 300
// for an 8-bit unsigned field fails with the range [0, 255].
bool ReadJsonInteger(const Json& value, std::int64_t minimum, std::int64_t maximum, std::int64_t& out,
                     const JsonContext& context, const std::string& path) {
    std::int64_t number = 0;
    // Must come before the is_number_integer test, which is also true for unsigned values. The
    // parser stores non-negative integers as unsigned, and 9223372036854775808 would not fit the
    // signed read below.
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        if (unsignedNumber > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            context.Error(path, "the integer " + value.dump() + " is out of range");
            return false;
        }
        number = static_cast<std::int64_t>(unsignedNumber);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        // 5.0 is accepted as 5; 5.5 is not an integer.
        const double real = value.get<double>();
        // The bound lies just under 2^63, about 9.22e18, so the cast below cannot overflow. 1e3
        // passes as 1000.
        if (!std::isfinite(real) || std::trunc(real) != real || std::fabs(real) > 9.2e18) {
            context.Error(path, "expected an integer, found the number " + value.dump());
            return false;
        }
        number = static_cast<std::int64_t>(real);
    } else {
        context.Error(path, "expected an integer, found " + JsonTypeName(value));
        return false;
    }
    if (number < minimum || number > maximum) {
        context.Error(path, "the integer " + std::to_string(number) + " is out of range [" +
                                std::to_string(minimum) + ", " + std::to_string(maximum) + "]");
        return false;
    }
    out = number;
    return true;
}

Json WriteJsonValue(bool value, const JsonContext&) {
    return Json(value);
}
Json WriteJsonValue(const std::string& value, const JsonContext&) {
    return Json(value);
}
// Without this overload a string literal would pick the bool one, as a pointer converts to bool
// more readily than to std::string. The pointer must not be null.
Json WriteJsonValue(const char* value, const JsonContext&) {
    return Json(std::string(value));
}
Json WriteJsonValue(double value, const JsonContext&) {
    return Json(value);
}
Json WriteJsonValue(float value, const JsonContext&) {
    // The shortest text that reads back as the same float, so 0.1f is written as 0.1 rather than 0.100000001.
    if (!std::isfinite(value)) {
        // The library prints infinities and NaN as null, which JsonObjectReader::Read later treats
        // as a missing member.
        return Json(static_cast<double>(value));
    }
    char buffer[32];
    // One byte of the buffer is held back for the terminator that strtod needs.
    const auto result = ToChars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    return Json(std::strtod(buffer, nullptr));
}
Json WriteJsonValue(DateTime value, const JsonContext& context) {
    return Json(FormatIso8601(value, ClockOf(context)));
}
Json WriteJsonValue(const Json& value, const JsonContext&) {
    return value;
}

// On a value that is not an object every member counts as missing, without an error. The pointer
// leads into the viewed JSON and holds only while that stays alive and unchanged. The ordered
// object is searched from front to back, so a lookup costs time in proportion to its members.
const Json* JsonObjectReader::Find(std::string_view name) const {
    if (!_object.is_object()) {
        return nullptr;
    }
    const auto found = _object.find(std::string(name));
    return found == _object.end() ? nullptr : &*found;
}

std::optional<JsonObjectReader> JsonObjectReader::Object(std::string_view name) const {
    const Json* member = Find(name);
    if (member == nullptr) {
        return std::nullopt;
    }
    // A null member is an error here, whereas Read takes it as missing.
    if (!member->is_object()) {
        Error(name, "expected an object, found " + JsonTypeName(*member));
        return std::nullopt;
    }
    // The nested reader refers to the member without copying it, and its path grows from "a" to
    // "a.b", so later errors name the full field.
    return JsonObjectReader(*member, _context, FieldPath(name));
}

void JsonObjectReader::RejectUnknown(std::initializer_list<std::string_view> known) const {
    if (!_object.is_object()) {
        return;
    }
    // Looks at direct members only; a nested object needs its own call on its own reader. Names
    // must match exactly, including case.
    for (const auto& [key, member] : _object.items()) {
        bool listed = false;
        for (const std::string_view name : known) {
            listed = listed || name == key;
        }
        if (!listed) {
            Error(key, "unknown member");
        }
    }
}

}  // namespace Engine
