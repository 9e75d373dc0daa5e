/*
 * Loads a language's table in a routine and answers lookups from the last table that landed. Awake
 * and SwitchLanguage both go through StartLoad, which runs LoadLocale: it settles the language,
 * waits for the content, turns to English if that fails, then swaps _currentLocale and raises
 * LanguageSwitchHandler. Construct has to come before Awake, because the load uses _store and
 * _loader.
 */
#include "services/localization/LocalizationManager.h"

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/store/PreferenceStore.h"
#include "services/localization/PluralForms.h"

namespace Nixa::Localization {

using Engine::SystemLanguage;

std::string LocalizationManager::TableAddress(SystemLanguage language) {
    return std::string(LocalizationPath) + "/" + std::string(Engine::SystemLanguageName(language)) + ".txt";
}

std::string LocalizationManager::LanguageNameKey(SystemLanguage language) {
    return "ui_lang_" + std::string(Engine::SystemLanguageName(language));
}

LocalizationManager::LocalizationManager(SystemLanguage requested, Engine::EnvironmentLookup environment,
                                         std::shared_ptr<LocaleTableCache> tables)
    : _requested(requested), _environment(std::move(environment)), _tables(std::move(tables)) {}

void LocalizationManager::Construct(Engine::Container& container) {
    _store = &container.Get<Engine::PreferenceStore>();
    _loader = &container.Get<Engine::ContentLoader>();
}

void LocalizationManager::Awake() {
    GenericSingleton::Awake();
    // Only the registered instance may load, since a load also writes the stored language.
    if (IsRegistered()) {
        StartLoad(_requested);
    }
}

std::string LocalizationManager::GetString(std::string_view key) const {
    if (_currentLocale && !key.empty()) {
        if (const std::string* text = _currentLocale->Strings().Find(key)) {
            return *text;
        }
    }
    return std::string(key);
}

std::string LocalizationManager::GetCountString(std::string_view baseKey, long long count) const {
    if (_currentLocale && !baseKey.empty()) {
        const LocaleStrings& strings = _currentLocale->Strings();
        // Follows the language of the table, not the one asked for: when English stood in, the
        // table's keys carry English plural forms.
        const PluralForm form = PluralFormOf(_tableLanguage, count);
        for (const std::string& key : {PluralKey(baseKey, form), PluralKey(baseKey, PluralForm::Other)}) {
            if (const std::string* text = strings.Find(key)) {
                return FillCount(*text, count);
            }
        }
        if (const std::string* text = strings.Find(baseKey)) {
            return FillCount(*text, count);
        }
    }
    return std::string(baseKey);
}

std::string LocalizationManager::Format(std::string_view key,
                                        const std::vector<std::string>& arguments) const {
    return FillPlaces(GetString(key), arguments);
}

std::vector<std::string> LocalizationManager::GetKeysList(std::string_view partOfKey) const {
    std::vector<std::string> keys;
    if (!_currentLocale) {
        return keys;
    }
    for (const auto& [key, value] : _currentLocale->Strings().Entries()) {
        if (keys.size() == KeysListLimit) {
            break;
        }
        // An empty fragment is found in every key, so it returns the first 15 keys of the table.
        if (key.find(partOfKey) != std::string::npos) {
            keys.push_back(key);
        }
    }
    return keys;
}

void LocalizationManager::SwitchLanguage(SystemLanguage language) {
    // _currentLanguage changes before its table lands, so asking again for a language still
    // loading does not restart the load. After a fallback it is English, so the language that had
    // no table can be tried again.
    if (language == _currentLanguage || language == SystemLanguage::Unknown) {
        return;
    }
    SetCurrentLanguage(language);
    // The player's choice outlives a crash; a failed flush is logged by the store and retried on its next
    // save.
    _store->Save();
    StartLoad(language);
}

void LocalizationManager::StartLoad(SystemLanguage language) {
    // A newer request replaces one still loading: the last choice is the one that lands.
    if (_loading != 0) {
        StopRoutine(_loading);
    }
    _loading = StartRoutine(LoadLocale(language));
}

SystemLanguage LocalizationManager::ChooseLanguage(SystemLanguage language) const {
    if (language != SystemLanguage::Unknown) {
        return language;
    }
    if (!_store->HasKey(LanguageKey)) {
        return Engine::DeviceLanguage(_environment);
    }
    const std::string stored = _store->GetString(LanguageKey);
    // A stored name that does not parse is treated like a missing entry, and the device language
    // is used.
    if (const auto parsed = Engine::ParseSystemLanguage(stored)) {
        return *parsed;
    }
    return Engine::DeviceLanguage(_environment);
}

void LocalizationManager::SetCurrentLanguage(SystemLanguage language) {
    _currentLanguage = language;
    // Sets the entry without flushing it; SwitchLanguage calls Save() itself for a choice made by
    // the player.
    _store->SetString(LanguageKey, Engine::SystemLanguageName(language));
}

Engine::Routine LocalizationManager::LoadLocale(SystemLanguage language) {
    const SystemLanguage chosen = ChooseLanguage(language);
    // From here chosen and _currentLanguage may differ. If German has no table, chosen stays
    // German and becomes the Locale's language, while _currentLanguage and later _tableLanguage
    // end up as English.
    SetCurrentLanguage(chosen == SystemLanguage::Unknown ? SystemLanguage::English : chosen);

    // The wait's condition captures only a reference: with g++ 12 a shared_ptr captured in a co_await
    // operand was released twice when the routine was stopped mid-wait (found by AddressSanitizer). The
    // handle itself stays alive in this frame.
    auto handle = _loader->Load(TableAddress(_currentLanguage));
    const Engine::ContentLoadHandle* waited = handle.get();
    co_await Engine::WaitUntil([&waited] { return waited->IsDone(); });
    // When English itself was the language that failed, a second attempt is pointless and control
    // goes straight to the error below.
    if (!handle->Succeeded() && _currentLanguage != SystemLanguage::English) {
        Engine::Log::Info(Engine::Log::Cat("Localization: no table for ",
                                           SystemLanguageName(_currentLanguage), " (", handle->Error(),
                                           "); English is used"));
        SetCurrentLanguage(SystemLanguage::English);
        handle = _loader->Load(TableAddress(SystemLanguage::English));
        // The pointer has to follow the new handle: the condition reads it by reference, and the
        // old value belongs to the first load's handle, which was just replaced.
        waited = handle.get();
        co_await Engine::WaitUntil([&waited] { return waited->IsDone(); });
    }
    if (!handle->Succeeded()) {
        // Without even the English table the service stays not ready; lookups keep answering with keys.
        Engine::Log::Error(
            Engine::Log::Cat("Localization: the English table cannot be loaded: ", handle->Error()));
        _loading = 0;
        co_return;
    }
    const std::string address = TableAddress(_currentLanguage);
    std::shared_ptr<const LocaleStrings> strings =
        _tables ? _tables->Parsed(address, handle->Text())
                : std::make_shared<const LocaleStrings>(LocaleStrings::Parse(handle->Text()));
    // Duplicates are only reported; the table is used with the first value of each key. This has
    // to precede the move of strings into the Locale.
    if (!strings->DuplicatesText().empty()) {
        Engine::Log::Error("Duplicates found: " + strings->DuplicatesText());
    }
    _currentLocale = std::make_shared<const Locale>(chosen, std::move(strings));
    _tableLanguage = _currentLanguage;
    _isInited = true;
    // Cleared before the event, as the other members are set before it: a listener then reads the
    // new table, and one that calls SwitchLanguage does not make StartLoad stop the routine it is
    // being called from.
    _loading = 0;
    LanguageSwitchHandler.Invoke();
}

}  // namespace Nixa::Localization
