#pragma once
// Parsed text tables kept for the sessions of one process. Every level the simulator plays is a fresh session
// whose localisation loads its table again; the file's text is still read each time, but a text met before
// is not parsed again. Safe to share between sessions on several threads.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "services/localization/LocaleStrings.h"

namespace Nixa::Localization {

class LocaleTableCache {
public:
    // The table parsed from `text`, which was read from `address`; parsed now unless the same text of that
    // address was parsed before.
    std::shared_ptr<const LocaleStrings> Parsed(const std::string& address, std::string_view text);

private:
    struct Entry {
        std::string text;
        std::shared_ptr<const LocaleStrings> strings;
    };
    std::mutex _mutex;
    std::map<std::string, Entry, std::less<>> _tables;
};

}  // namespace Nixa::Localization
