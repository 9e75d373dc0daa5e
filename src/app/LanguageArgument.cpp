/*
 * Accepts a --lang value only if the engine knows the name and the content ships a text table for
 * it. Otherwise it returns nothing and puts the usable names in `error`.
 */
#include "app/LanguageArgument.h"

#include "engine/content/ContentLoader.h"
#include "services/localization/TextTablesCheck.h"

namespace Zuzuvidi::App {

std::optional<Engine::SystemLanguage> ParseLanguageArgument(const std::string& name,
                                                            const std::filesystem::path& contentRoot,
                                                            std::string& error) {
    // Answered before the content is touched, so an empty value needs no loader.
    if (name.empty()) {
        return Engine::SystemLanguage::Unknown;
    }
    const Engine::ContentLoader loader(contentRoot.empty() ? Engine::ContentLoader::DefaultContentRoot()
                                                           : contentRoot);
    const auto shipped = Nixa::Localization::ShippedLanguages(loader);
    const auto language = Engine::ParseSystemLanguage(name);
    // A language the engine can name but the content has no table for is refused like an unknown
    // one.
    if (language && std::find(shipped.begin(), shipped.end(), *language) != shipped.end()) {
        return language;
    }
    std::string known;
    for (Engine::SystemLanguage each : shipped) {
        known += (known.empty() ? "" : ", ") + std::string(Engine::SystemLanguageName(each));
    }
    error = "--lang: unknown language \"" + name + "\" (known: " + known + ")";
    return std::nullopt;
}

}  // namespace Zuzuvidi::App
