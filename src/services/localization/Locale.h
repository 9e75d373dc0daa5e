#pragma once
// One loaded text table and the language it was asked for (which may differ from the table's own language
// when English stood in for a language without a table). Images by name are kept for localised pictures;
// text tables do not fill them.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/SystemLanguage.h"
#include "services/localization/LocaleStrings.h"

namespace Nixa::Localization {

class Locale {
public:
    Locale(Engine::SystemLanguage language, std::shared_ptr<const LocaleStrings> strings)
        : _language(language), _strings(std::move(strings)) {}

    Engine::SystemLanguage Language() const { return _language; }
    const LocaleStrings& Strings() const { return *_strings; }
    const std::map<std::string, std::string>& Images() const { return _images; }

private:
    Engine::SystemLanguage _language;
    std::shared_ptr<const LocaleStrings> _strings;
    std::map<std::string, std::string> _images;
};

}  // namespace Nixa::Localization
