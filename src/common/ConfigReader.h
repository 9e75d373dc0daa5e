#pragma once
// Reads configuration records from JSON and reports every problem to Engine::ContentErrors with the file, the
// field path ("levels[3].dishes") and the rule broken, so one pass over a file lists all of its faults.
//
// Values are read with ReadJson overloads: the ones here cover numbers, flags, texts, game enumerations (by
// value name), lists, Optional and EnumedArray; record types add their own ReadJson next to them, and the
// list and container readers find those by argument-dependent lookup. Every ReadJson returns true when the
// value was read without a problem; on a problem it reports it and leaves `out` as valid as it could.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ContentLimits.h"
#include "common/EnumTraits.h"
#include "common/EnumedArray.h"
#include "common/Optional.h"
#include "engine/ContentErrors.h"
#include "engine/json/Json.h"

namespace Zuzuvidi {

// Members keep their written order, so errors come out in the order of the file.
using Json = Engine::Json;

// "parent.key", or "key" at the top of the file.
std::string FieldPath(const std::string& parent, std::string_view key);
// "parent[index]".
std::string IndexPath(const std::string& parent, std::size_t index);
// A short description of a JSON value for messages: "\"abc\"", "3.5", "true", "null", "an object", "a list".
std::string DescribeJson(const Json& value);

class ConfigReader {
public:
    ConfigReader(std::string file, Engine::ContentErrors& errors);

    const std::string& File() const { return _file; }
    Engine::ContentErrors& Errors() { return _errors; }
    void Error(const std::string& path, std::string rule);
    // Errors reported through this reader so far.
    std::size_t ErrorCount() const { return _count; }

    // The parsed document, or nothing after reporting the syntax error against the whole file.
    std::optional<Json> Parse(std::string_view text);

    // Reports a value that is not an object, and every key of it that is not one of knownKeys (a misspelt
    // field would otherwise be silently ignored). False only when the value is not an object.
    bool ExpectObject(const Json& value, const std::string& path,
                      std::initializer_list<std::string_view> knownKeys);

    // Reads object[key] into out when the key is present. A missing required field is reported; a missing
    // optional field leaves out unchanged (its default). True when nothing was reported.
    template <typename T>
    bool Field(const Json& object, const std::string& path, std::string_view key, T& out,
               bool required = false);
    template <typename T>
    bool RequiredField(const Json& object, const std::string& path, std::string_view key, T& out) {
        return Field(object, path, key, out, true);
    }

    // Range rules with the value at fault in the message.
    bool NotNegative(const std::string& path, double value);
    bool AtLeast(const std::string& path, int value, int minimum);
    bool AtMost(const std::string& path, double value, double maximum, const char* what);
    // A count of clients, or a time in seconds, within the content's limits.
    bool ClientCount(const std::string& path, int value);
    bool Seconds(const std::string& path, double value);
    bool NotEmpty(const std::string& path, const std::string& text);

private:
    std::string _file;
    Engine::ContentErrors& _errors;
    std::size_t _count = 0;
};

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, int& out);
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, float& out);
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, bool& out);
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, std::string& out);

// A game enumeration value, written as its name: "MainDish".
template <GameEnum E>
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, E& out) {
    if (!value.is_string()) {
        reader.Error(path,
                     "expected a " + std::string(EnumTypeName<E>()) + " name, got " + DescribeJson(value));
        return false;
    }
    const auto& name = value.get_ref<const std::string&>();
    const auto parsed = ParseEnum<E>(name);
    if (!parsed) {
        reader.Error(path, "unknown " + std::string(EnumTypeName<E>()) + " '" + name + "'");
        return false;
    }
    out = *parsed;
    return true;
}

// A JSON array; elements that fail are reported and left out.
template <typename T>
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, std::vector<T>& out) {
    if (!value.is_array()) {
        reader.Error(path, "expected a list, got " + DescribeJson(value));
        return false;
    }
    if (value.size() > ContentLimits::MaxListEntries) {
        reader.Error(path, "a list of " + std::to_string(value.size()) + " entries, more than the limit of " +
                               std::to_string(ContentLimits::MaxListEntries));
        return false;
    }
    out.clear();
    out.reserve(value.size());
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        T element{};
        if (ReadJson(reader, value[i], IndexPath(path, i), element)) {
            out.push_back(std::move(element));
        } else {
            ok = false;
        }
    }
    return ok;
}

// null: switched off. {"enabled": false, "value": ...}: as written. Any other value: switched on with it.
template <typename T>
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, Optional<T>& out) {
    if (value.is_null()) {
        out = Optional<T>();
        return true;
    }
    if (value.is_object() && value.contains("enabled")) {
        if (!reader.ExpectObject(value, path, {"enabled", "value"})) {
            return false;
        }
        bool enabled = false;
        T inner{};
        bool ok = reader.RequiredField(value, path, "enabled", enabled);
        ok = reader.Field(value, path, "value", inner) && ok;
        out = Optional<T>(enabled, std::move(inner));
        return ok;
    }
    T inner{};
    const bool ok = ReadJson(reader, value, path, inner);
    out = Optional<T>(std::move(inner));
    return ok;
}

// Either a list with one entry per value in declaration order, or an object keyed by value names where a
// missing name keeps the default element.
template <typename T, GameEnum E>
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path,
              Brisko::EnumedArray::EnumedArray<T, E>& out) {
    auto result = Brisko::EnumedArray::EnumedArray<T, E>::Create();
    bool ok = true;
    if (value.is_array()) {
        if (static_cast<int>(value.size()) != EnumCount<E>) {
            reader.Error(path, "expected " + std::to_string(EnumCount<E>) + " entries, one per " +
                                   std::string(EnumTypeName<E>()) + " value, got " +
                                   std::to_string(value.size()));
            ok = false;
        }
        for (std::size_t i = 0; i < value.size() && static_cast<int>(i) < EnumCount<E>; ++i) {
            // A faulty element is kept as far as it was read, so later checks still see it.
            T element{};
            ok = ReadJson(reader, value[i], IndexPath(path, i), element) && ok;
            result.SetValue(static_cast<int>(i), std::move(element));
        }
    } else if (value.is_object()) {
        for (const auto& [key, element] : value.items()) {
            const auto enumValue = ParseEnum<E>(key);
            if (!enumValue) {
                reader.Error(FieldPath(path, key),
                             "unknown " + std::string(EnumTypeName<E>()) + " '" + key + "'");
                ok = false;
                continue;
            }
            T read{};
            ok = ReadJson(reader, element, FieldPath(path, key), read) && ok;
            result.SetValue(*enumValue, std::move(read));
        }
    } else {
        reader.Error(path, "expected a list or an object keyed by " + std::string(EnumTypeName<E>()) +
                               " names, got " + DescribeJson(value));
        return false;
    }
    out = std::move(result);
    return ok;
}

template <typename T>
bool ConfigReader::Field(const Json& object, const std::string& path, std::string_view key, T& out,
                         bool required) {
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required) {
            Error(FieldPath(path, key), "required field is missing");
            return false;
        }
        return true;
    }
    return ReadJson(*this, *it, FieldPath(path, key), out);
}

}  // namespace Zuzuvidi
