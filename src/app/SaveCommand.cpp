/*
 * Shows, exports, imports and resets the entries saved in the game's data folder. Show and export
 * open the store read-only through ReadStore, while import and reset open it for writing through
 * OpenStore, keep a copy of the old entries with KeepCopy, and only then wipe and flush.
 * SaveToJson writes the document that exports and kept copies use, and SaveFromJson reads it back
 * with strict checks, so the two must change together. Import checks the whole document before it
 * opens the store. The commands return 0 on success and 1 on failure, with the reason on the error
 * stream.
 */
#include "app/SaveCommand.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "common/EnumTraits.h"
#include "engine/content/ContentLoader.h"
#include "engine/json/Json.h"
#include "engine/json/Utf8.h"
#include "engine/platform/DataFolder.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/time/TimeText.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"

namespace Zuzuvidi::App {
namespace {

// A failed flush in the words of the command line; the store's log line has the system's own.
const char* WhyNotSaved(Engine::PreferenceStore::SaveProblem problem) {
    switch (problem) {
        case Engine::PreferenceStore::SaveProblem::DiskFull:
            return "the device has no room left";
        case Engine::PreferenceStore::SaveProblem::CannotWrite:
            return "the file or its folder cannot be written";
        // Any other problem gets this general wording, so the caller has a text to print for every
        // value.
        default:
            return "the store refused the write";
    }
}

// SaveToJson writes both values and SaveFromJson accepts no others, so changing either one makes
// earlier exports and kept copies impossible to import.
constexpr const char* FormatName = "zuzuvidi-save";
constexpr int FormatVersion = 1;

// Holds references only; the streams behind them must outlive the command that uses them.
struct Streams {
    std::ostream& out;
    std::ostream& err;
};

// A null stream in the options means the standard one, which is what the command line passes.
Streams StreamsOf(const SaveCommandOptions& options) {
    return {options.out ? *options.out : std::cout, options.err ? *options.err : std::cerr};
}

const Engine::WallClock& ClockOf(const SaveCommandOptions& options) {
    // Static, so the returned reference stays valid after the call.
    static const Engine::SystemWallClock system;
    return options.clock ? *options.clock : system;
}

// "20240501T080000Z": UTC, for names of kept copies.
std::string Stamp(const Engine::WallClock& clock) {
    // Read once, so the date and the time in the name belong to the same moment even around
    // midnight.
    const Engine::DateTime utc = clock.UtcNow();
    return Engine::FormatDateKey(utc) + "T" + Engine::FormatTwoDigits(utc.Hour()) +
           Engine::FormatTwoDigits(utc.Minute()) + Engine::FormatTwoDigits(utc.Second()) + "Z";
}

// The result can still be empty when no default folder is known; OpenStore and ReadStore both test
// for that before using it.
std::filesystem::path FolderOf(const SaveCommandOptions& options) {
    return options.dataDir.empty() ? Engine::DefaultDataFolder() : options.dataDir;
}

// The store of the data folder opened for writing (holding its lock), or nothing after saying why.
std::unique_ptr<Engine::SqlitePreferenceStore> OpenStore(const SaveCommandOptions& options, Streams streams,
                                                         std::filesystem::path& folder) {
    // Handed back to the caller as well, because KeepCopy writes its file into the same folder.
    folder = FolderOf(options);
    if (folder.empty()) {
        streams.err << "Save: no data folder: HOME is not set; name one with --data-dir\n";
        return nullptr;
    }
    std::string error;
    if (!Engine::EnsureDataFolder(folder, error)) {
        streams.err << "Save: data folder " << folder.string() << ": " << error << "; nothing was changed\n";
        return nullptr;
    }
    auto store = std::make_unique<Engine::SqlitePreferenceStore>(folder, ClockOf(options));
    // Asked before IsPersistent, so a store that is held elsewhere gets the advice to close it and
    // not the general message about opening.
    if (store->InUse()) {
        streams.err << "Save: " << store->OpenError() << "; close it first; nothing was changed\n";
        return nullptr;
    }
    if (!store->IsPersistent()) {
        streams.err << "Save: cannot open " << store->FilePath().string() << ": " << store->OpenError()
                    << "; nothing was changed\n";
        return nullptr;
    }
    // Not a failure: the user is told where the unreadable file went, and the command goes on with
    // the store that was opened in its place.
    if (!store->MovedAsidePath().empty()) {
        streams.err << "Save: the store file could not be read (" << store->MovedAsideReason()
                    << "); it was kept as " << store->MovedAsidePath().string() << "\n";
    }
    return store;
}

// The store of the data folder opened for reading only: nothing is created, locked, written or moved. Null
// after saying why (`status` is then the exit status: 0 when there is simply no save yet).
std::unique_ptr<Engine::SqlitePreferenceStore> ReadStore(const SaveCommandOptions& options, Streams streams,
                                                         const char* action, int& status) {
    // Failure is the preset, so each early return below reports 1 without setting it. A store with
    // no save yet is returned as a valid pointer with the status still at 1; callers must ask
    // NoSaveYet themselves and choose their own exit status.
    status = 1;
    const std::filesystem::path folder = FolderOf(options);
    if (folder.empty()) {
        streams.err << "Save: no data folder: HOME is not set; name one with --data-dir\n";
        return nullptr;
    }
    std::error_code ec;
    // Follows symbolic links, so a link to a folder counts as a folder. A folder that does not
    // exist is let through, and the store opened below decides what that means.
    const auto kind = std::filesystem::status(folder, ec).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::directory) {
        streams.err << "Save: data folder " << folder.string() << " is not a folder; nothing was " << action
                    << "\n";
        return nullptr;
    }
    auto store = std::make_unique<Engine::SqlitePreferenceStore>(
        folder, ClockOf(options), Engine::SqlitePreferenceStore::Access::ReadOnly);
    // Tested before IsPersistent, so that having no save is not reported as a store that cannot be
    // opened.
    if (store->NoSaveYet()) {
        return store;
    }
    if (!store->IsPersistent()) {
        streams.err << "Save: " << store->OpenError() << "; nothing was " << action << " or changed"
                    << (store->Unreadable() ? " (the game keeps the file aside when it next starts)" : "")
                    << "\n";
        return nullptr;
    }
    status = 0;
    return store;
}

// "a folder", "a named pipe", ... for a path that exists and is not a regular file; empty otherwise.
std::string NotRegularFileKind(const std::filesystem::path& file) {
    std::error_code ec;
    // Looks at the path itself and does not follow a link, otherwise the symlink case below could
    // not be reached. A path whose type cannot be determined gives "none" and an empty answer,
    // which leaves the caller to go on and try the write.
    switch (std::filesystem::symlink_status(file, ec).type()) {
        case std::filesystem::file_type::not_found:
        case std::filesystem::file_type::none:
        case std::filesystem::file_type::regular:
            return {};
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::symlink:
            return "a symbolic link (name the file it points to)";
        case std::filesystem::file_type::block:
            return "a block device";
        case std::filesystem::file_type::character:
            return "a character device";
        case std::filesystem::file_type::fifo:
            return "a named pipe";
        case std::filesystem::file_type::socket:
            return "a socket";
        default:
            return "not a regular file";
    }
}

// The error text leaves out the file name, which the caller adds. An empty file gives an empty
// string and no error; judging the contents is left to SaveFromJson.
std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

// Keeps the entries about to be replaced or deleted as an importable file in the data folder. True when
// there was nothing to keep or the copy was written; `kept` names it.
bool KeepCopy(const Engine::PreferenceStore& store, const std::filesystem::path& folder,
              const std::string& why, const Engine::WallClock& clock, std::filesystem::path& kept,
              std::string& error) {
    const auto entries = store.Entries();
    // `kept` stays empty in this case, and the callers use that to leave out the line about a
    // copy.
    if (entries.empty()) {
        return true;
    }
    std::filesystem::path candidate = folder / ("save-before-" + why + "-" + Stamp(clock) + ".json");
    std::error_code ec;
    // The stamp counts whole seconds, so a second import within the same second would meet an
    // existing file. The first name then ends in "Z.json", the next tries in "Z_2.json",
    // "Z_3.json" and so on, and no earlier copy is overwritten. If the existence check itself
    // fails it answers false, which ends the loop with the current name.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = folder / ("save-before-" + why + "-" + Stamp(clock) + "_" + std::to_string(n) + ".json");
    }
    // Uses the same document format as an export. A false return means that no copy exists, so the
    // caller must stop before it deletes anything.
    if (!Engine::WriteOwnerOnlyFile(candidate, SaveToJson(entries), error)) {
        return false;
    }
    kept = candidate;
    return true;
}

std::string EntryValueForDisplay(const Engine::PreferenceValue& value) {
    // Texts are quoted and numbers are not, so the text "5" and the number 5 look different in the
    // listing.
    if (const auto* text = std::get_if<std::string>(&value)) {
        return Engine::QuoteEscaped(*text);
    }
    return Engine::PreferenceValueText(value);
}

// Currencies are saved under the name of their Resource value, so a value added to the enum is
// covered here without a change.
bool IsCurrencyKey(const std::string& key) {
    for (Resource resource : AllValues<Resource>()) {
        if (key == EnumToString(resource)) {
            return true;
        }
    }
    return false;
}

// Keys whose numbers count something the game only ever adds to from 0.
bool IsCounterKey(const std::string& key) {
    const std::string levelPrefix = ProgressManager::LevelNum;
    // A level key is the prefix followed by digits only. The size test demands at least one digit:
    // the prefix with "12" after it matches, while the bare prefix or the prefix with "1a" does
    // not.
    if (key.size() > levelPrefix.size() && key.rfind(levelPrefix, 0) == 0 &&
        key.find_first_not_of("0123456789", levelPrefix.size()) == std::string::npos) {
        return true;
    }
    for (Boosters booster : AllValues<Boosters>()) {
        // The whole key must match, booster name and suffix together; a longer key that merely
        // starts this way is not a counter.
        if (key == EnumToString(booster) + ProgressManager::Count) {
            return true;
        }
    }
    return false;
}

// The rule a value breaks for the game, if any.
std::optional<std::string> GameRuleBroken(const Engine::PreferenceEntry& entry, const SaveLimits& limits) {
    const bool currency = IsCurrencyKey(entry.key);
    // Other keys have no rule here and may hold a value of any type.
    if (!currency && !IsCounterKey(entry.key)) {
        return std::nullopt;
    }
    // The stored type counts, not only the value: a float 3 under a currency or counter key is
    // refused as well.
    const auto* number = std::get_if<std::int32_t>(&entry.value);
    if (number == nullptr) {
        return "\"" + entry.key + "\" must be a whole number (type \"int\")";
    }
    if (currency) {
        // The starting value is always replaced: IsCurrencyKey has found the key among the same
        // names, so the loop finds it again.
        Resource resource = Resource::Glimbleberry;
        for (Resource candidate : AllValues<Resource>()) {
            if (entry.key == EnumToString(candidate)) {
                resource = candidate;
            }
        }
        const int limit = limits.currencies.Limits.GetValue(resource);
        // Both ends are allowed. With a limit of 100, the values 0 and 100 pass while -1 and 101
        // are refused.
        if (*number < 0 || *number > limit) {
            return std::to_string(*number) + " " + entry.key + " is outside 0 to " + std::to_string(limit) +
                   " (the most a player can hold)";
        }
    } else if (*number < 0) {
        // Counters have no upper limit of their own; only the 32-bit type bounds them.
        return "\"" + entry.key + "\" counts from 0, found " + std::to_string(*number);
    }
    return std::nullopt;
}

}  // namespace

// Applies none of the game's rules, so whatever the store holds can be exported or kept, even
// values that SaveFromJson would refuse later.
std::string SaveToJson(const std::vector<Engine::PreferenceEntry>& entries) {
    Engine::Json document = Engine::Json::object();
    document["format"] = FormatName;
    document["version"] = FormatVersion;
    Engine::Json list = Engine::Json::array();
    for (const auto& entry : entries) {
        Engine::Json item = Engine::Json::object();
        item["key"] = entry.key;
        // The type is written beside the value because JSON has a single kind of number: a bare 3
        // could be an int or a float.
        item["type"] = Engine::PreferenceTypeName(entry.Type());
        // A float goes through its text before it becomes a double. Widened directly, the float
        // 0.1 would be printed as 0.10000000149011612; by way of the text it stays 0.1.
        if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
            item["value"] = *number;
        } else if (std::holds_alternative<float>(entry.value)) {
            // The shortest text that reads back to the same float.
            item["value"] = std::stod(Engine::PreferenceValueText(entry.value));
        } else if (const auto& text = std::get<std::string>(entry.value); Engine::IsValidUtf8(text)) {
            item["value"] = text;
        } else {
            // JSON text has to be valid Unicode, so other bytes go out as hex digits under a
            // member of their own. SaveFromJson turns them back into the same bytes.
            item["hex"] = Engine::ToHex(text);
        }
        list.push_back(std::move(item));
    }
    document["entries"] = std::move(list);
    // A key that is not UTF-8 (only a damaged file has one) is printed with replacement characters.
    return document.dump(2, ' ', false, Engine::Json::error_handler_t::replace) + "\n";
}

// Collects as many problems as it can in one pass instead of stopping at the first, and returns
// entries only when it has found none. A broken entry is skipped with continue and the ones after
// it are still checked.
std::optional<std::vector<Engine::PreferenceEntry>> SaveFromJson(std::string_view text,
                                                                 const std::string& file,
                                                                 const Engine::WallClock& clock,
                                                                 const SaveLimits& limits,
                                                                 Engine::ContentErrors& errors) {
    // The caller's list may already hold errors, so success is judged by whether it has grown and
    // not by whether it is empty.
    const std::size_t before = errors.Size();
    const auto fail = [&](const std::string& field, const std::string& rule) {
        errors.Add(file, field, rule);
    };
    const std::optional<Engine::Json> document = Engine::ParseJson(text, file, errors);
    if (!document) {
        return std::nullopt;
    }
    // Everything below looks members up by name, so there is nothing more to check in a document
    // that is not an object.
    if (!document->is_object()) {
        fail("", "expected a save document (a JSON object), found " + Engine::JsonTypeName(*document));
        return std::nullopt;
    }
    // An unknown member is an error and is not passed over, so a misspelled name is pointed out in
    // the message.
    for (const auto& [member, value] : document->items()) {
        if (member != "format" && member != "version" && member != "entries") {
            fail(member, "unknown member");
        }
    }
    const auto format = document->find("format");
    // The order of the tests matters: reading a string from a value of another type would throw,
    // so the type is checked first.
    if (format == document->end() || !format->is_string() || format->get<std::string>() != FormatName) {
        fail("format", std::string("must be \"") + FormatName + "\": this is not an exported save");
    }
    const auto version = document->find("version");
    // A version written as 1.0 counts as a floating-point number in the parser and is refused here
    // as well.
    if (version == document->end() || !version->is_number_integer()) {
        fail("version", "required whole number is missing");
    } else if (version->get<std::int64_t>() != FormatVersion) {
        fail("version", "version " + version->dump() + " is not supported (this game reads version " +
                            std::to_string(FormatVersion) + ")");
    }
    const auto list = document->find("entries");
    std::vector<Engine::PreferenceEntry> entries;
    if (list == document->end()) {
        fail("entries", "required member is missing");
    } else if (!list->is_array()) {
        fail("entries", "expected an array, found " + Engine::JsonTypeName(*list));
    } else if (list->size() > SaveLimits::MaxEntries) {
        // The count is tested before a single entry is read, so a list over the limit is not
        // walked at all.
        fail("entries", std::to_string(list->size()) + " entries, more than the " +
                            std::to_string(SaveLimits::MaxEntries) + " a save may hold");
    } else {
        std::set<std::string> keys;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Engine::Json& item = (*list)[i];
            const std::string path = Engine::JsonIndexPath("entries", i);
            if (!item.is_object()) {
                fail(path, "expected an object, found " + Engine::JsonTypeName(item));
                continue;
            }
            for (const auto& [member, value] : item.items()) {
                // The entry is not skipped for this; its other members are still checked, so one
                // run can report several faults in it.
                if (member != "key" && member != "type" && member != "value" && member != "hex") {
                    fail(Engine::JsonMemberPath(path, member), "unknown member");
                }
            }
            const auto key = item.find("key");
            const auto type = item.find("type");
            const auto value = item.find("value");
            const auto hex = item.find("hex");
            if (key == item.end() || !key->is_string() || key->get<std::string>().empty()) {
                fail(Engine::JsonMemberPath(path, "key"), "must be a text that is not empty");
                continue;
            }
            const std::string name = key->get<std::string>();
            // Length is counted in bytes and not in characters: a key of one "é" in UTF-8 counts
            // as 2.
            if (name.size() > SaveLimits::MaxKeyBytes) {
                fail(Engine::JsonMemberPath(path, "key"), "a key of " + std::to_string(name.size()) +
                                                              " bytes, longer than " +
                                                              std::to_string(SaveLimits::MaxKeyBytes));
                continue;
            }
            // No continue here: a repeated entry still has its value checked, and the recorded
            // error is enough to keep the whole list from being returned.
            if (!keys.insert(name).second) {
                fail(Engine::JsonMemberPath(path, "key"), "\"" + name + "\" appears more than once");
            }
            // A type that is missing or is not a text becomes an empty name, which matches no
            // known type and ends in the type error below if a value is present.
            const std::string typeName =
                type != item.end() && type->is_string() ? type->get<std::string>() : "";
            // Only a text entry without "value" may use "hex". An entry with both members gets the
            // error about "hex" further down, and an int with only "hex" is told that its "value"
            // is missing.
            if (typeName == "string" && hex != item.end() && value == item.end()) {
                std::string bytes;
                if (!hex->is_string() || !Engine::FromHex(hex->get<std::string>(), bytes)) {
                    fail(Engine::JsonMemberPath(path, "hex"), "expected a text of hex digit pairs");
                    continue;
                }
                // Measured after decoding, so the hex text in the file may be twice as long as the
                // limit.
                if (bytes.size() > SaveLimits::MaxTextBytes) {
                    fail(Engine::JsonMemberPath(path, "hex"), "a text of " + std::to_string(bytes.size()) +
                                                                  " bytes, longer than " +
                                                                  std::to_string(SaveLimits::MaxTextBytes));
                    continue;
                }
                entries.push_back({name, std::move(bytes)});
            } else if (value == item.end()) {
                fail(Engine::JsonMemberPath(path, "value"), "required member is missing");
                continue;
            } else if (hex != item.end()) {
                fail(Engine::JsonMemberPath(path, "hex"), "only a text entry without \"value\" has one");
                continue;
            } else {
                const std::string valuePath = Engine::JsonMemberPath(path, "value");
                if (typeName == "int") {
                    // The parser keeps large positive numbers as unsigned, and these need their
                    // own comparison. Read as a signed 64-bit number, 18446744073709551615 becomes
                    // -1 and would pass as a valid int; compared as unsigned it is above
                    // 2147483647 and is refused. A number with a fraction part, even 3.0, fails
                    // the first test.
                    if (!value->is_number_integer() ||
                        value->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                        (value->is_number_unsigned() &&
                         value->get<std::uint64_t>() >
                             static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) ||
                        (!value->is_number_unsigned() &&
                         value->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())) {
                        fail(valuePath, "expected a 32-bit whole number, found " + value->dump());
                        continue;
                    }
                    entries.push_back({name, static_cast<std::int32_t>(value->get<std::int64_t>())});
                } else if (typeName == "float") {
                    // Anything that is not a number becomes NaN, so the finiteness test below
                    // refuses wrong types and wrong numbers together. A value such as 1e39 is
                    // finite as a double but beyond the largest float, about 3.4e38, and is caught
                    // by the second test.
                    const double number = value->is_number() ? value->get<double>() : std::nan("");
                    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
                        fail(valuePath,
                             "expected a number within the range of a float, found " + value->dump());
                        continue;
                    }
                    entries.push_back({name, static_cast<float>(number)});
                } else if (typeName == "string") {
                    if (!value->is_string()) {
                        fail(valuePath, "expected a text, found " + Engine::JsonTypeName(*value));
                        continue;
                    }
                    // Taken by reference, so a text that may be too long is measured without being
                    // copied first.
                    const std::size_t size = value->get_ref<const std::string&>().size();
                    if (size > SaveLimits::MaxTextBytes) {
                        fail(valuePath, "a text of " + std::to_string(size) + " bytes, longer than " +
                                            std::to_string(SaveLimits::MaxTextBytes));
                        continue;
                    }
                    entries.push_back({name, value->get<std::string>()});
                } else {
                    // Reached when the type is missing, is not a text or names no known type. The
                    // message shows what stood there, with its quotes if it was a text.
                    fail(Engine::JsonMemberPath(path, "type"),
                         "must be \"int\", \"float\" or \"string\", found " +
                             (type == item.end() ? std::string("nothing") : type->dump()));
                    continue;
                }
            }
            // From here on entries.back() is the entry just read, because every branch above
            // either added one or moved on with continue. A new branch must do one of the two, or
            // the checks below would look at the entry before it.
            const std::string valuePath = Engine::JsonMemberPath(path, hex != item.end() ? "hex" : "value");
            if (const auto broken = GameRuleBroken(entries.back(), limits)) {
                fail(valuePath, *broken);
                continue;
            }
            // The profile is itself a JSON document stored as a text, so it is read in full here
            // and one that cannot be read stops the import before the store is touched.
            if (name == Profile::ProfileManager::ProfileKey) {
                const auto* profileText = std::get_if<std::string>(&entries.back().value);
                if (profileText == nullptr) {
                    fail(valuePath, "the profile must be a text");
                    continue;
                }
                // Both texts and decoded hex arrive here as a string, so the profile is checked in
                // the same way whichever member carried it.
                const Profile::ProfileReadResult read = Profile::ProfileFromJson(*profileText, clock, file);
                if (read.status != Profile::ProfileReadStatus::Read) {
                    for (const auto& error : read.errors.All()) {
                        // The field inside the profile goes in front of its rule: a field "name"
                        // with the rule "is empty" reads "profile: name: is empty". An error
                        // without a field leaves that part out.
                        fail(valuePath,
                             "profile: " + (error.field.empty() ? "" : error.field + ": ") + error.rule);
                    }
                }
            }
        }
    }
    // A single problem anywhere voids the whole result, so a caller cannot import half a save.
    if (errors.Size() != before) {
        return std::nullopt;
    }
    return entries;
}

int SaveShow(const SaveCommandOptions& options) {
    const Streams streams = StreamsOf(options);
    int status = 1;
    // The word "shown" completes the messages of ReadStore, as in "nothing was shown or changed".
    const auto store = ReadStore(options, streams, "shown", status);
    if (!store) {
        return status;
    }
    // Having no save is an ordinary answer to this command, so it goes to the output stream with
    // status 0. SaveExport treats the same case as a failure.
    if (store->NoSaveYet()) {
        streams.out << "No saved game in " << FolderOf(options).string() << " yet.\n";
        return 0;
    }
    streams.out << "Profile:\n";
    if (!store->HasKey(Profile::ProfileManager::ProfileKey)) {
        streams.out << "(none)\n";
    } else {
        const std::string text = store->GetString(Profile::ProfileManager::ProfileKey);
        Engine::ContentErrors errors("Save");
        // Parsed only to print it indented. The rules for a profile are not applied here, so a
        // profile that an import would refuse can still be looked at.
        if (const auto profile = Engine::ParseJson(text, "Profile", errors)) {
            streams.out << profile->dump(2) << "\n";
        } else {
            // Shown as it is stored: the game keeps such a text aside when it next loads it.
            const std::string& reason = errors.All().front().rule;
            // The reason is the first recorded error, which relies on ParseJson adding at least
            // one whenever it returns nothing.
            streams.out << "(cannot be read: " << reason << ")\n" << Engine::QuoteEscaped(text) << "\n";
        }
    }
    streams.out << "Entries:\n";
    for (const auto& entry : store->Entries()) {
        streams.out << "  " << entry.key << " (" << Engine::PreferenceTypeName(entry.Type()) << ") = ";
        // The profile keeps its line in the list, so the listing is complete, but its text is not
        // printed a second time.
        if (entry.key == Profile::ProfileManager::ProfileKey) {
            streams.out << "(the profile above)\n";
        } else {
            streams.out << EntryValueForDisplay(entry.value) << "\n";
        }
    }
    return 0;
}

int SaveExport(const SaveCommandOptions& options, const std::filesystem::path& file) {
    const Streams streams = StreamsOf(options);
    // Writing goes through a new file renamed over the target, which would replace a device, a pipe or
    // the link itself rather than write through it.
    if (const std::string kind = NotRegularFileKind(file); !kind.empty()) {
        streams.err << "Save: export to " << file.string() << " refused: it is " << kind
                    << ", not a regular file; nothing was written\n";
        return 1;
    }
    int status = 1;
    const auto store = ReadStore(options, streams, "exported", status);
    if (!store) {
        return status;
    }
    // Without a save no file is written, not even one with an empty list, and the command fails so
    // that a script can notice.
    if (store->NoSaveYet()) {
        streams.err << "Save: " << store->OpenError() << "; nothing was exported\n";
        return 1;
    }
    // Taken once, so the count and the notes about hex below describe exactly what was written.
    const auto entries = store->Entries();
    std::string error;
    if (!Engine::WriteOwnerOnlyFile(file, SaveToJson(entries), error)) {
        streams.err << "Save: export to " << file.string() << " failed: " << error << "\n";
        return 1;
    }
    streams.out << "Exported " << entries.size() << " entries to " << file.string() << "\n";
    for (const auto& entry : entries) {
        // The same test by which SaveToJson chooses hex, so the note appears for just the entries
        // written that way. If one of the two changes, the other must follow.
        if (const auto* text = std::get_if<std::string>(&entry.value); text && !Engine::IsValidUtf8(*text)) {
            streams.out << "The entry " << entry.key
                        << " is not valid UTF-8 text; it was written byte for byte as hex\n";
        }
    }
    return 0;
}

// The order of the steps protects the save: the file is read and checked first, then the store is
// opened, the old entries are copied, and only after that is anything replaced. An early return
// before the wipe leaves the stored entries as they were.
int SaveImport(const SaveCommandOptions& options, const std::filesystem::path& file) {
    const Streams streams = StreamsOf(options);
    std::error_code ec;
    // Only a regular file has a size worth testing. A missing file falls through to ReadText,
    // which reports it.
    if (std::filesystem::is_regular_file(file, ec) &&
        std::filesystem::file_size(file, ec) > SaveLimits::MaxFileBytes) {
        streams.err << "Save: [" << file.string() << "] " << std::filesystem::file_size(file, ec)
                    << " bytes, larger than the " << SaveLimits::MaxFileBytes
                    << " an exported save may have; nothing was changed\n";
        return 1;
    }
    std::string error;
    const std::optional<std::string> text = ReadText(file, error);
    if (!text) {
        streams.err << "Save: [" << file.string() << "] " << error << "; nothing was changed\n";
        return 1;
    }
    // Currencies are checked against the limits the game plays with.
    Engine::ContentErrors errors("Save");
    const Engine::ContentLoader content(
        options.contentRoot.empty() ? Engine::ContentLoader::DefaultContentRoot() : options.contentRoot);
    SaveLimits limits;
    // If the limits cannot be loaded the import stops; it does not fall back on the values a new
    // SaveLimits starts with.
    if (auto currencies = ResourceLimits::LoadFrom(content, errors)) {
        limits.currencies = *currencies;
    } else {
        streams.err << errors.ToString() << "Save: the currency limits could not be read from the content; "
                    << file.string() << " was not imported; nothing was changed\n";
        return 1;
    }
    // The file is checked whole before the store is even opened.
    const auto entries = SaveFromJson(*text, file.string(), ClockOf(options), limits, errors);
    // The same error list has served the limits and the document, so this prints everything
    // collected up to here.
    if (!entries) {
        streams.err << errors.ToString() << "Save: " << file.string()
                    << " was not imported; nothing was changed\n";
        return 1;
    }
    // An empty list is a valid document to SaveFromJson, so this is the one place that keeps it
    // from emptying a save unasked. With --force the command goes on, and the old entries are
    // still copied first.
    if (entries->empty() && !options.force) {
        streams.err << "Save: [" << file.string()
                    << "] holds no entries: importing it would empty the save; add --force to do that; "
                       "nothing was changed\n";
        return 1;
    }
    std::filesystem::path folder;
    // Held until the function returns, so the copy, the wipe and the flush all work on the same
    // open store.
    auto store = OpenStore(options, streams, folder);
    if (!store) {
        return 1;
    }
    std::filesystem::path kept;
    // Must succeed before the wipe below: once the entries have been replaced and flushed, this
    // file is the only way back to them.
    if (!KeepCopy(*store, folder, "import", ClockOf(options), kept, error)) {
        streams.err << "Save: the current entries could not be kept (" << error << "); nothing was changed\n";
        return 1;
    }
    // One flush applies the wipe and every entry together, or none of it.
    store->DeleteAll();
    // The wipe has to come before this loop, or it would take the new entries with it. It also
    // makes the import a replacement and not a merge: a key that the file lacks is gone
    // afterwards.
    for (const auto& entry : *entries) {
        store->SetEntry(entry);
    }
    // Success is reported only after this flush. When it fails, the copy written above stays in
    // the data folder.
    if (!store->Save()) {
        streams.err << "Save: the imported entries could not be written to " << store->FilePath().string()
                    << " (" << WhyNotSaved(store->LastSaveProblem()) << "); the save is as it was\n";
        return 1;
    }
    store->Checkpoint();
    streams.out << "Imported " << entries->size() << " entries from " << file.string() << "\n";
    // Empty when the store held no entries, so there is no copy to name.
    if (!kept.empty()) {
        streams.out << "The entries it replaced are kept in " << kept.string() << "\n";
    }
    return 0;
}

// Follows the same steps as SaveImport, with nothing put in after the wipe. It asks for no
// --force, even though it empties the save; the copy kept beforehand takes that place.
int SaveReset(const SaveCommandOptions& options) {
    const Streams streams = StreamsOf(options);
    std::filesystem::path folder;
    auto store = OpenStore(options, streams, folder);
    if (!store) {
        return 1;
    }
    // Counted before the wipe, since afterwards the store would report 0.
    const std::size_t count = store->Entries().size();
    std::filesystem::path kept;
    std::string error;
    // As in SaveImport, a copy that cannot be written stops the command while the entries are
    // still there.
    if (!KeepCopy(*store, folder, "reset", ClockOf(options), kept, error)) {
        streams.err << "Save: the entries could not be kept (" << error << "); nothing was deleted\n";
        return 1;
    }
    // A store without entries runs through here too and ends with "Deleted 0 entries" and no line
    // about a copy.
    store->DeleteAll();
    if (!store->Save()) {
        streams.err << "Save: the reset could not be written to " << store->FilePath().string() << " ("
                    << WhyNotSaved(store->LastSaveProblem()) << "); the save is as it was\n";
        return 1;
    }
    store->Checkpoint();
    streams.out << "Deleted " << count << " entries\n";
    if (!kept.empty()) {
        streams.out << "A copy is kept in " << kept.string() << " (save import can bring it back)\n";
    }
    return 0;
}

void AddSaveCommand(CLI::App& app, int& exitCode) {
    auto* save = app.add_subcommand("save", "Show, export, import or reset the saved game");
    // Exactly one of the four commands must be named; "save" alone is an error of the command
    // line.
    save->require_subcommand(1);
    // The options are written into these objects during parsing, after this function has returned,
    // so they live on the heap. The callbacks hold copies of the pointers and keep them alive.
    auto dataDir = std::make_shared<std::string>();
    auto file = std::make_shared<std::string>();
    // A pointer, because a lambda that captures by value would copy the int behind the reference
    // and the exit code would never reach the caller. The int itself must outlive the parsing.
    int* status = &exitCode;
    const auto finish = [status](int code) { *status = code; };
    auto force = std::make_shared<bool>(false);
    auto contentRoot = std::make_shared<std::string>();
    // A function and not a finished object: the callbacks call it after parsing, when the values
    // have been filled in. Built here, it would hold only the empty defaults. The three null
    // pointers select the system clock and the standard streams through ClockOf and StreamsOf.
    const auto options = [dataDir, force, contentRoot] {
        return SaveCommandOptions{*dataDir, nullptr, nullptr, nullptr, *force, *contentRoot};
    };

    auto* show = save->add_subcommand("show", "Print the profile and every saved entry");
    // The four commands write to the same data folder string, which works because just one of them
    // runs per call.
    show->add_option("--data-dir", *dataDir, "Data folder (default: the user's data folder)");
    show->callback([=] { finish(SaveShow(options())); });

    auto* exportCommand = save->add_subcommand("export", "Write every saved entry to a file");
    exportCommand->add_option("FILE", *file, "File to write")->required();
    exportCommand->add_option("--data-dir", *dataDir, "Data folder (default: the user's data folder)");
    exportCommand->callback([=] { finish(SaveExport(options(), *file)); });

    auto* importCommand =
        save->add_subcommand("import", "Replace the saved entries by those of an exported file");
    // Shares its variable with the FILE of export; here it names the file to read.
    importCommand->add_option("FILE", *file, "File to read")->required();
    importCommand->add_option("--data-dir", *dataDir, "Data folder (default: the user's data folder)");
    // Only import offers this flag, so the other commands run with force at false.
    importCommand->add_flag("--force", *force, "Import also a file that holds no entries (empties the save)");
    importCommand->add_option("--content", *contentRoot, "Content folder (default: the shipped content)");
    importCommand->callback([=] { finish(SaveImport(options(), *file)); });

    auto* reset =
        save->add_subcommand("reset", "Delete every saved entry (a copy is kept in the data folder)");
    reset->add_option("--data-dir", *dataDir, "Data folder (default: the user's data folder)");
    // Copies the helper lambdas, and with them the shared pointers, so nothing here refers to a
    // local of this function.
    reset->callback([=] { finish(SaveReset(options())); });
}

}  // namespace Zuzuvidi::App
