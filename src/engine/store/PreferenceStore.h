#pragma once
// The on-device key-value preference store: 32-bit integers, 32-bit floats and strings by key.
// Every write is visible to every later read at once; Save() (the flush) makes all earlier writes durable in
// one atomic step. A key holds one value of one type; writing another type replaces it, and reading a key
// with the getter of another type gives the default.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

enum class PreferenceType { Int = 0, Float = 1, String = 2 };

const char* PreferenceTypeName(PreferenceType type);

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

PreferenceType TypeOf(const PreferenceValue& value);
// The value as text: "5", "0.25", or the string itself.
std::string PreferenceValueText(const PreferenceValue& value);

// One stored entry, as listed by Entries().
struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    PreferenceType Type() const { return TypeOf(value); }
    bool operator==(const PreferenceEntry&) const = default;
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Flushes every write since the last successful flush in one atomic step. False (and logged) when the
    // writes could not be made durable; they stay pending and the next Save tries again.
    virtual bool Save() = 0;
    // Why the last flush failed, for the player; None once a flush succeeds again.
    enum class SaveProblem { None, DiskFull, CannotWrite, Other };
    virtual SaveProblem LastSaveProblem() const { return SaveProblem::None; }
    // Moves every flushed write from a write-ahead journal into the main file, where the store keeps one,
    // so losing the journal costs nothing flushed before. True when there was nothing to do.
    virtual bool Checkpoint() { return true; }

    // Every entry, ordered by key.
    virtual std::vector<PreferenceEntry> Entries() const = 0;

    // Writes one entry with the setter of its type (not flushed).
    void SetEntry(const PreferenceEntry& entry);
};

}  // namespace Engine
