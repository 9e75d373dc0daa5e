/*
 * Holds preferences in a map ordered by key, where each value is a variant of 32-bit integer,
 * float or string, and supplies the helpers that name, print and copy such values. The typed
 * setters all end in Set, which overwrites a value of whatever type was there. The getters go
 * through Find and give the default when the key is absent or holds another type.
 */
#include "engine/store/MemoryPreferenceStore.h"

#include <charconv>
#include <type_traits>
#include <variant>

#include "engine/CharConv.h"

namespace Engine {

const char* PreferenceTypeName(PreferenceType type) {
    switch (type) {
        case PreferenceType::Int:
            return "int";
        case PreferenceType::Float:
            return "float";
        case PreferenceType::String:
            return "string";
    }
    return "?";
}

PreferenceType TypeOf(const PreferenceValue& value) {
    // Works only because the numbers of PreferenceType match the positions in PreferenceValue: 0
    // integer, 1 float, 2 string. The SQLite store also writes these numbers to its file, so
    // neither order may change.
    return static_cast<PreferenceType>(value.index());
}

// Calls the virtual setters, so a derived store's own bookkeeping applies to the entry as well.
void PreferenceStore::SetEntry(const PreferenceEntry& entry) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                SetInt(entry.key, value);
            } else if constexpr (std::is_same_v<T, float>) {
                SetFloat(entry.key, value);
            } else {
                SetString(entry.key, value);
            }
        },
        entry.value);
}

std::string PreferenceValueText(const PreferenceValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* real = std::get_if<float>(&value)) {
        char buffer[32];
        const auto result = ToChars(buffer, buffer + sizeof buffer, *real);
        // The text ends at result.ptr, so the string is built from that range and not from a
        // terminated buffer.
        return std::string(buffer, result.ptr);
    }
    return std::get<std::string>(value);
}

// The map's transparent comparator lets a string_view be looked up without building a string. The
// pointer is valid until that key is deleted.
const PreferenceValue* MemoryPreferenceStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void MemoryPreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto found = _values.find(key);
    if (found != _values.end()) {
        found->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
}

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const PreferenceValue* value = Find(key);
    // get_if gives null for another type, so an integer 5 read with GetFloat yields the default
    // and not 5.0.
    const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const PreferenceValue* value = Find(key);
    const auto* real = value ? std::get_if<float>(value) : nullptr;
    return real ? *real : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PreferenceValue* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found != _values.end()) {
        _values.erase(found);
    }
}

void MemoryPreferenceStore::DeleteAll() {
    _values.clear();
}

bool MemoryPreferenceStore::Save() {
    ++_saveCount;
    return true;
}

std::vector<PreferenceEntry> MemoryPreferenceStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(_values.size());
    // Walking the map yields the key order that the interface promises.
    for (const auto& [key, value] : _values) {
        entries.push_back({key, value});
    }
    return entries;
}

}  // namespace Engine
