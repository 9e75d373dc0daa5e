/*
 * Keeps one parsed table per address; a changed text replaces it, while holders of the old shared
 * pointer keep theirs.
 */
#include "services/localization/LocaleTableCache.h"

namespace Nixa::Localization {

std::shared_ptr<const LocaleStrings> LocaleTableCache::Parsed(const std::string& address,
                                                              std::string_view text) {
    // Held during parsing too, so a second thread waits for the finished table.
    const std::lock_guard lock(_mutex);
    Entry& entry = _tables[address];
    if (entry.strings == nullptr || entry.text != text) {
        entry.strings = std::make_shared<const LocaleStrings>(LocaleStrings::Parse(text));
        entry.text = std::string(text);
    }
    return entry.strings;
}

}  // namespace Nixa::Localization
