#pragma once
// The localisation service of one run: chooses the language (the one asked for, else the stored "Language",
// else the device language, else English), loads that language's text table from content/locales/ over
// frames, and answers key lookups. It lives on a project object (it survives scene changes) and is bound in
// the project container; text components find it there.
//
// A language becomes a table address only through the engine's list of languages, so neither a stored value
// nor a typed name can point the loader at any other file.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/platform/Environment.h"
#include "engine/platform/SystemLanguage.h"
#include "services/localization/Locale.h"
#include "services/localization/LocaleTableCache.h"
#include "services/utils/SceneSingleton.h"

namespace Engine {
class ContentLoader;
class PreferenceStore;
}  // namespace Engine

namespace Nixa::Localization {

// The run's one localisation service (a second one destroys itself); it survives scene changes.
class LocalizationManager : public Nixa::Utils::GenericSingleton<LocalizationManager> {
public:
    // The content folder of the text tables and the preference key of the player's choice.
    static constexpr std::string_view LocalizationPath = "locales";
    static constexpr std::string_view LanguageKey = "Language";
    static constexpr std::size_t KeysListLimit = 15;

    // The table address of a language: "locales/German.txt".
    static std::string TableAddress(Engine::SystemLanguage language);
    // The key of a language's own name, as a language list shows it: "ui_lang_German".
    static std::string LanguageNameKey(Engine::SystemLanguage language);

    // `requested`: the language to start in (Unknown: the stored or device language). `environment` gives
    // the device language. `tables`, when given, keeps parsed tables for the other sessions of the process.
    explicit LocalizationManager(Engine::SystemLanguage requested = Engine::SystemLanguage::Unknown,
                                 Engine::EnvironmentLookup environment = Engine::ProcessEnvironment(),
                                 std::shared_ptr<LocaleTableCache> tables = nullptr);

    void Construct(Engine::Container& container) override;
    // Starts the first load.
    void Awake() override;

    // The current table's text for a key; the key itself when there is no table yet, the key is empty or
    // the table lacks it.
    std::string GetString(std::string_view key) const;
    // The text of a counted key in the form the current language uses for `count`, "{n}" filled in. Falls
    // back to the "other" form, then to the base key's own text, then to the base key.
    std::string GetCountString(std::string_view baseKey, long long count) const;
    // The text of a key with "{0}", "{1}", ... replaced by the arguments in order.
    std::string Format(std::string_view key, const std::vector<std::string>& arguments) const;
    // Up to 15 keys of the last loaded table, in table order, that contain the fragment (case-sensitive).
    std::vector<std::string> GetKeysList(std::string_view partOfKey) const;

    // Stores the language and loads its table; until it is in place lookups answer from the old one. The
    // current language again does nothing.
    void SwitchLanguage(Engine::SystemLanguage language);
    // The language whose table is current or being loaded.
    Engine::SystemLanguage CurrentLanguage() const { return _currentLanguage; }
    // True once the first table is in place.
    bool IsInited() const { return _isInited; }
    // The table used by lookups (null before the first load).
    const Locale* CurrentLocale() const { return _currentLocale.get(); }

    // Raised each time a table has been loaded and made current (the first time too).
    Engine::Event<> LanguageSwitchHandler;

    // The loading routine: chooses the language, loads its table (English when it has none) and makes it
    // current.
    Engine::Routine LoadLocale(Engine::SystemLanguage language);

protected:
    // The table starts loading when the instance wakes.
    void Init() override {}

private:
    Engine::SystemLanguage ChooseLanguage(Engine::SystemLanguage language) const;
    // Setting the language also stores the choice.
    void SetCurrentLanguage(Engine::SystemLanguage language);
    void StartLoad(Engine::SystemLanguage language);

    Engine::SystemLanguage _requested;
    Engine::EnvironmentLookup _environment;
    std::shared_ptr<LocaleTableCache> _tables;
    Engine::PreferenceStore* _store = nullptr;
    Engine::ContentLoader* _loader = nullptr;
    Engine::SystemLanguage _currentLanguage = Engine::SystemLanguage::Unknown;
    std::shared_ptr<const Locale> _currentLocale;
    // The language of the file behind the current table (English when it stood in), for plural forms.
    Engine::SystemLanguage _tableLanguage = Engine::SystemLanguage::English;
    bool _isInited = false;
    Engine::RoutineId _loading = 0;
};

}  // namespace Nixa::Localization
