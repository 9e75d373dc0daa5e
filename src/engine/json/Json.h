#pragma once
// JSON for records: members are written in declaration order (ordered_json keeps insertion order) and read
// with defaults for missing members; a member of the wrong type is reported naming the file and the field
// path
// ("levels[3].dishes: expected an integer, found a string") and keeps its default. Nothing here throws.
//
// A record type R takes part by declaring, next to it (found by argument-dependent lookup):
//     void ReadJson(Engine::JsonObjectReader& reader, R& record);        // reader.Read("Name", record.Name);
//     ... void WriteJson(Engine::JsonObjectWriter& writer, const R& record); // writer.Write("Name",
//     record.Name); ...
// Supported member types: bool, integers, float, double, std::string, enumerations (as their integer value),
// DateTime (the ISO 8601 form), std::optional (null when empty), std::vector, std::array, std::map with
// string keys (a JSON object), nested records, and Json itself.

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

namespace Engine {

using Json = nlohmann::ordered_json;

// Where read errors go, and the clock that gives local date-times their offset. Without a clock, local values
// are taken at offset zero.
struct JsonContext {
    std::string file;
    ContentErrors* errors = nullptr;
    const WallClock* clock = nullptr;

    void Error(const std::string& field, std::string rule) const {
        if (errors != nullptr) {
            errors->Add(file, field, std::move(rule));
        }
    }
};

// "a string", "an integer", ... for error texts.
std::string JsonTypeName(const Json& value);
// "levels" + 3 -> "levels[3]"; "" + "Name" -> "Name"; "Upgrades" + "Key" -> "Upgrades.Key".
std::string JsonMemberPath(const std::string& parent, std::string_view member);
std::string JsonIndexPath(const std::string& parent, std::size_t index);

// Compact text with no indentation, members in their stored order.
std::string DumpJson(const Json& value);
// Parses a whole text. Malformed text gives nothing and one error naming the line and column:
// "Content: [menu.json] line 3, column 7: malformed JSON: syntax error while parsing object key ...".
// With Hide, the message does not quote the text near the fault (for files that hold secrets).
// A text nested deeper than MaxJsonDepth arrays and objects is refused the same way.
enum class JsonParseQuoting { Show, Hide };
inline constexpr std::size_t MaxJsonDepth = 64;
std::optional<Json> ParseJson(std::string_view text, const std::string& file, ContentErrors& errors,
                              JsonParseQuoting quoting = JsonParseQuoting::Show);

class JsonObjectReader;
class JsonObjectWriter;

template <typename T>
concept JsonRecord = requires(JsonObjectReader& reader, JsonObjectWriter& writer, T& record,
                              const T& constRecord) {
    ReadJson(reader, record);
    WriteJson(writer, constRecord);
};

// Reading one value into `out`: true when it was read; on a wrong type an error names `path` and `out` keeps
// what it held.
bool ReadJsonValue(const Json& value, bool& out, const JsonContext& context, const std::string& path);
bool ReadJsonValue(const Json& value, std::string& out, const JsonContext& context, const std::string& path);
bool ReadJsonValue(const Json& value, double& out, const JsonContext& context, const std::string& path);
bool ReadJsonValue(const Json& value, float& out, const JsonContext& context, const std::string& path);
bool ReadJsonValue(const Json& value, DateTime& out, const JsonContext& context, const std::string& path);
bool ReadJsonValue(const Json& value, Json& out, const JsonContext& context, const std::string& path);
bool ReadJsonInteger(const Json& value, std::int64_t minimum, std::int64_t maximum, std::int64_t& out,
                     const JsonContext& context, const std::string& path);

template <typename T>
requires(std::integral<T> && !std::same_as<T, bool>) bool ReadJsonValue(const Json& value, T& out,
                                                                        const JsonContext& context,
                                                                        const std::string& path) {
    std::int64_t number = 0;
    constexpr auto maximum = static_cast<std::int64_t>(
        std::min<std::uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max()));
    if (!ReadJsonInteger(value, static_cast<std::int64_t>(std::numeric_limits<T>::min()), maximum, number,
                         context, path)) {
        return false;
    }
    out = static_cast<T>(number);
    return true;
}

template <typename T>
requires std::is_enum_v<T>
bool ReadJsonValue(const Json& value, T& out, const JsonContext& context, const std::string& path) {
    std::underlying_type_t<T> number{};
    if (!ReadJsonValue(value, number, context, path)) {
        return false;
    }
    out = static_cast<T>(number);
    return true;
}

template <typename T>
bool ReadJsonValue(const Json& value, std::optional<T>& out, const JsonContext& context,
                   const std::string& path);
template <typename T>
bool ReadJsonValue(const Json& value, std::vector<T>& out, const JsonContext& context,
                   const std::string& path);
template <typename T, std::size_t N>
bool ReadJsonValue(const Json& value, std::array<T, N>& out, const JsonContext& context,
                   const std::string& path);
template <typename T>
bool ReadJsonValue(const Json& value, std::map<std::string, T>& out, const JsonContext& context,
                   const std::string& path);
template <JsonRecord T>
bool ReadJsonValue(const Json& value, T& out, const JsonContext& context, const std::string& path);

// Writing one value.
Json WriteJsonValue(bool value, const JsonContext& context);
Json WriteJsonValue(const std::string& value, const JsonContext& context);
Json WriteJsonValue(const char* value, const JsonContext& context);
Json WriteJsonValue(double value, const JsonContext& context);
Json WriteJsonValue(float value, const JsonContext& context);
Json WriteJsonValue(DateTime value, const JsonContext& context);
Json WriteJsonValue(const Json& value, const JsonContext& context);

template <typename T>
requires(std::integral<T> && !std::same_as<T, bool>) Json WriteJsonValue(T value, const JsonContext&) {
    return Json(value);
}
template <typename T>
requires std::is_enum_v<T> Json WriteJsonValue(T value, const JsonContext&) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
}
template <typename T>
Json WriteJsonValue(const std::optional<T>& value, const JsonContext& context);
template <typename T>
Json WriteJsonValue(const std::vector<T>& value, const JsonContext& context);
template <typename T, std::size_t N>
Json WriteJsonValue(const std::array<T, N>& value, const JsonContext& context);
template <typename T>
Json WriteJsonValue(const std::map<std::string, T>& value, const JsonContext& context);
template <JsonRecord T>
Json WriteJsonValue(const T& value, const JsonContext& context);

// A view of one JSON object, with the path of the object for error texts.
class JsonObjectReader {
public:
    JsonObjectReader(const Json& object, JsonContext context, std::string path = {})
        : _object(object), _context(std::move(context)), _path(std::move(path)) {}

    // A missing (or null) member leaves `field` at its default; a present one of the wrong type is reported.
    // True when the member was present and read.
    template <typename T>
    bool Read(std::string_view name, T& field) const {
        const Json* member = Find(name);
        if (member == nullptr || (member->is_null() && !IsOptional<T>::value)) {
            return false;
        }
        return ReadJsonValue(*member, field, _context, FieldPath(name));
    }

    // As Read, and a missing member is an error "required member is missing".
    template <typename T>
    bool ReadRequired(std::string_view name, T& field) const {
        if (Find(name) == nullptr) {
            Error(name, "required member is missing");
            return false;
        }
        return Read(name, field);
    }

    // The member, or null when the object lacks it.
    const Json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // A reader of a nested object member; null when the member is missing or not an object (reported).
    std::optional<JsonObjectReader> Object(std::string_view name) const;
    // Reports a rule broken by a member, e.g. Error("dishes", "13 dishes for 4 clients").
    void Error(std::string_view name, std::string rule) const {
        _context.Error(FieldPath(name), std::move(rule));
    }
    // Reports a rule broken by the object as a whole.
    void ObjectError(std::string rule) const { _context.Error(_path, std::move(rule)); }
    // Reports every member that is not in `known` as an error "unknown member" (content files use this to
    // catch typing errors; saved records ignore unknown members instead).
    void RejectUnknown(std::initializer_list<std::string_view> known) const;

    std::string FieldPath(std::string_view name) const { return JsonMemberPath(_path, name); }
    const std::string& Path() const { return _path; }
    const Json& Value() const { return _object; }
    const JsonContext& Context() const { return _context; }

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    const Json& _object;
    JsonContext _context;
    std::string _path;
};

// Builds one JSON object member by member, in the order written.
class JsonObjectWriter {
public:
    explicit JsonObjectWriter(JsonContext context) : _context(std::move(context)), _object(Json::object()) {}

    template <typename T>
    void Write(std::string_view name, const T& value) {
        _object[std::string(name)] = WriteJsonValue(value, _context);
    }

    const JsonContext& Context() const { return _context; }
    Json& Result() { return _object; }

private:
    JsonContext _context;
    Json _object;
};

// A whole record to compact JSON text, and back. Reading reports into context.errors; true when the text was
// an object (members of wrong types are reported and keep their defaults).
template <JsonRecord T>
std::string RecordToJsonText(const T& record, const JsonContext& context) {
    return DumpJson(WriteJsonValue(record, context));
}
template <JsonRecord T>
bool RecordFromJsonText(std::string_view text, T& record, const JsonContext& context) {
    ContentErrors parseErrors;
    std::optional<Json> parsed =
        ParseJson(text, context.file, context.errors ? *context.errors : parseErrors);
    if (!parsed) {
        return false;
    }
    return ReadJsonValue(*parsed, record, context, {});
}

// ----- templates -----

template <typename T>
bool ReadJsonValue(const Json& value, std::optional<T>& out, const JsonContext& context,
                   const std::string& path) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    T item{};
    if (!ReadJsonValue(value, item, context, path)) {
        return false;
    }
    out = std::move(item);
    return true;
}

template <typename T>
bool ReadJsonValue(const Json& value, std::vector<T>& out, const JsonContext& context,
                   const std::string& path) {
    if (!value.is_array()) {
        context.Error(path, "expected an array, found " + JsonTypeName(value));
        return false;
    }
    std::vector<T> items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T item{};
        ReadJsonValue(value[i], item, context, JsonIndexPath(path, i));
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

template <typename T, std::size_t N>
bool ReadJsonValue(const Json& value, std::array<T, N>& out, const JsonContext& context,
                   const std::string& path) {
    if (!value.is_array()) {
        context.Error(path, "expected an array, found " + JsonTypeName(value));
        return false;
    }
    if (value.size() != N) {
        context.Error(path,
                      "expected " + std::to_string(N) + " elements, found " + std::to_string(value.size()));
    }
    for (std::size_t i = 0; i < N && i < value.size(); ++i) {
        ReadJsonValue(value[i], out[i], context, JsonIndexPath(path, i));
    }
    return true;
}

template <typename T>
bool ReadJsonValue(const Json& value, std::map<std::string, T>& out, const JsonContext& context,
                   const std::string& path) {
    if (!value.is_object()) {
        context.Error(path, "expected an object, found " + JsonTypeName(value));
        return false;
    }
    std::map<std::string, T> items;
    for (const auto& [key, member] : value.items()) {
        T item{};
        ReadJsonValue(member, item, context, JsonMemberPath(path, key));
        items.insert_or_assign(key, std::move(item));
    }
    out = std::move(items);
    return true;
}

template <JsonRecord T>
bool ReadJsonValue(const Json& value, T& out, const JsonContext& context, const std::string& path) {
    if (!value.is_object()) {
        context.Error(path, "expected an object, found " + JsonTypeName(value));
        return false;
    }
    JsonObjectReader reader(value, context, path);
    ReadJson(reader, out);
    return true;
}

template <typename T>
Json WriteJsonValue(const std::optional<T>& value, const JsonContext& context) {
    return value ? WriteJsonValue(*value, context) : Json(nullptr);
}

template <typename T>
Json WriteJsonValue(const std::vector<T>& value, const JsonContext& context) {
    Json array = Json::array();
    for (const T& item : value) {
        array.push_back(WriteJsonValue(item, context));
    }
    return array;
}

template <typename T, std::size_t N>
Json WriteJsonValue(const std::array<T, N>& value, const JsonContext& context) {
    Json array = Json::array();
    for (const T& item : value) {
        array.push_back(WriteJsonValue(item, context));
    }
    return array;
}

template <typename T>
Json WriteJsonValue(const std::map<std::string, T>& value, const JsonContext& context) {
    Json object = Json::object();
    for (const auto& [key, item] : value) {
        object[key] = WriteJsonValue(item, context);
    }
    return object;
}

template <JsonRecord T>
Json WriteJsonValue(const T& value, const JsonContext& context) {
    JsonObjectWriter writer(context);
    WriteJson(writer, value);
    return std::move(writer.Result());
}

}  // namespace Engine
