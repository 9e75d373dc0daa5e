#pragma once
// A preference store held in memory only: the store of tests, and the value cache of the file store.

#include <map>

#include "engine/store/PreferenceStore.h"

namespace Engine {

class MemoryPreferenceStore : public PreferenceStore {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, std::int32_t value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Nothing to make durable; counts the calls so tests can see that a flush was asked for.
    bool Save() override;
    int SaveCount() const { return _saveCount; }

    std::vector<PreferenceEntry> Entries() const override;

    // A value of any type, or null when absent.
    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);

private:
    std::map<std::string, PreferenceValue, std::less<>> _values;
    int _saveCount = 0;
};

}  // namespace Engine
