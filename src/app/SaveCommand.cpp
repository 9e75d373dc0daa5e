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

#include "engine/World.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/time/TimeText.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"

namespace Zuzuvidi::App {
namespace {

constexpr const char* FormatName = "zuzuvidi-save";
constexpr int FormatVersion = 1;

struct Streams {
    std::ostream& out;
    std::ostream& err;
};

Streams StreamsOf(const SaveCommandOptions& options) {
    return {options.out ? *options.out : std::cout, options.err ? *options.err : std::cerr};
}

const Engine::WallClock& ClockOf(const SaveCommandOptions& options) {
    static const Engine::SystemWallClock system;
    return options.clock ? *options.clock : system;
}

// "20240501T080000Z": UTC, for names of kept copies.
std::string Stamp(const Engine::WallClock& clock) {
    const Engine::DateTime utc = clock.UtcNow();
    return Engine::FormatDateKey(utc) + "T" + Engine::FormatTwoDigits(utc.Hour()) +
           Engine::FormatTwoDigits(utc.Minute()) + Engine::FormatTwoDigits(utc.Second()) + "Z";
}

// The opened store of the data folder, or nothing after saying why.
std::unique_ptr<Engine::SqlitePreferenceStore> OpenStore(const SaveCommandOptions& options, Streams streams,
                                                         std::filesystem::path& folder) {
    folder = options.dataDir.empty() ? Engine::DefaultDataFolder() : options.dataDir;
    if (folder.empty()) {
        streams.err << "Save: no data folder: HOME is not set; name one with --data-dir\n";
        return nullptr;
    }
    std::string error;
    if (!Engine::EnsureDataFolder(folder, error)) {
        streams.err << "Save: data folder " << folder.string() << ": " << error << "\n";
        return nullptr;
    }
    auto store = std::make_unique<Engine::SqlitePreferenceStore>(folder, ClockOf(options));
    if (!store->IsPersistent()) {
        streams.err << "Save: cannot open " << store->FilePath().string() << ": " << store->OpenError()
                    << "\n";
        return nullptr;
    }
    if (!store->MovedAsidePath().empty()) {
        streams.err << "Save: the store file could not be read (" << store->MovedAsideReason()
                    << "); it was kept as " << store->MovedAsidePath().string() << "\n";
    }
    return store;
}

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

// Writes through a neighbouring temporary file renamed over the target, so a failed write never leaves half a
// file under the name.
bool WriteTextAtomically(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::filesystem::path temporary = file;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "cannot rename " + temporary.string() + " to " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

// Keeps the entries about to be replaced or deleted as an importable file in the data folder. True when
// there was nothing to keep or the copy was written; `kept` names it.
bool KeepCopy(const Engine::PreferenceStore& store, const std::filesystem::path& folder,
              const std::string& why, const Engine::WallClock& clock, std::filesystem::path& kept,
              std::string& error) {
    const auto entries = store.Entries();
    if (entries.empty()) {
        return true;
    }
    std::filesystem::path candidate = folder / ("save-before-" + why + "-" + Stamp(clock) + ".json");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = folder / ("save-before-" + why + "-" + Stamp(clock) + "_" + std::to_string(n) + ".json");
    }
    if (!WriteTextAtomically(candidate, SaveToJson(entries), error)) {
        return false;
    }
    kept = candidate;
    return true;
}

std::string EntryValueForDisplay(const Engine::PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return Engine::Json(*text).dump();
    }
    return Engine::PreferenceValueText(value);
}

// Runs the start of a game on the store: the profile manager's first load and the progress facade's
// starting-booster check, then their shutdown (which saves the profile once more).
std::optional<Profile::ProfileRecovery> StartGameOn(Engine::PreferenceStore& store,
                                                    const std::filesystem::path& folder,
                                                    const Engine::WallClock& clock) {
    Engine::World world;
    auto& services = world.ActiveScene().CreateObject("Services");
    auto& profiles = services.AddComponent<Profile::ProfileManager>(store, clock, folder);
    services.AddComponent<ProgressManager>(profiles, store, clock);
    world.Tick(1.0 / 60.0);
    return profiles.Recovery();
}

}  // namespace

std::string SaveToJson(const std::vector<Engine::PreferenceEntry>& entries) {
    Engine::Json document = Engine::Json::object();
    document["format"] = FormatName;
    document["version"] = FormatVersion;
    Engine::Json list = Engine::Json::array();
    for (const auto& entry : entries) {
        Engine::Json item = Engine::Json::object();
        item["key"] = entry.key;
        item["type"] = Engine::PreferenceTypeName(entry.Type());
        if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
            item["value"] = *number;
        } else if (const auto* real = std::get_if<float>(&entry.value)) {
            // The shortest text that reads back to the same float.
            item["value"] = std::stod(Engine::PreferenceValueText(entry.value));
            (void)real;
        } else {
            item["value"] = std::get<std::string>(entry.value);
        }
        list.push_back(std::move(item));
    }
    document["entries"] = std::move(list);
    return document.dump(2) + "\n";
}

std::optional<std::vector<Engine::PreferenceEntry>> SaveFromJson(std::string_view text,
                                                                 const std::string& file,
                                                                 const Engine::WallClock& clock,
                                                                 Engine::ContentErrors& errors) {
    const std::size_t before = errors.Size();
    const auto fail = [&](const std::string& field, const std::string& rule) {
        errors.Add(file, field, rule);
    };
    const std::optional<Engine::Json> document = Engine::ParseJson(text, file, errors);
    if (!document) {
        return std::nullopt;
    }
    if (!document->is_object()) {
        fail("", "expected a save document (a JSON object), found " + Engine::JsonTypeName(*document));
        return std::nullopt;
    }
    for (const auto& [member, value] : document->items()) {
        if (member != "format" && member != "version" && member != "entries") {
            fail(member, "unknown member");
        }
    }
    const auto format = document->find("format");
    if (format == document->end() || !format->is_string() || format->get<std::string>() != FormatName) {
        fail("format", std::string("must be \"") + FormatName + "\": this is not an exported save");
    }
    const auto version = document->find("version");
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
                if (member != "key" && member != "type" && member != "value") {
                    fail(Engine::JsonMemberPath(path, member), "unknown member");
                }
            }
            const auto key = item.find("key");
            const auto type = item.find("type");
            const auto value = item.find("value");
            if (key == item.end() || !key->is_string() || key->get<std::string>().empty()) {
                fail(Engine::JsonMemberPath(path, "key"), "must be a text that is not empty");
                continue;
            }
            const std::string name = key->get<std::string>();
            if (!keys.insert(name).second) {
                fail(Engine::JsonMemberPath(path, "key"), "\"" + name + "\" appears more than once");
            }
            if (value == item.end()) {
                fail(Engine::JsonMemberPath(path, "value"), "required member is missing");
                continue;
            }
            const std::string typeName =
                type != item.end() && type->is_string() ? type->get<std::string>() : "";
            const std::string valuePath = Engine::JsonMemberPath(path, "value");
            if (typeName == "int") {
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
                const double number = value->is_number() ? value->get<double>() : std::nan("");
                if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
                    fail(valuePath, "expected a number within the range of a float, found " + value->dump());
                    continue;
                }
                entries.push_back({name, static_cast<float>(number)});
            } else if (typeName == "string") {
                if (!value->is_string()) {
                    fail(valuePath, "expected a text, found " + Engine::JsonTypeName(*value));
                    continue;
                }
                entries.push_back({name, value->get<std::string>()});
            } else {
                fail(Engine::JsonMemberPath(path, "type"),
                     "must be \"int\", \"float\" or \"string\", found " +
                         (type == item.end() ? std::string("nothing") : type->dump()));
                continue;
            }
            if (name == Profile::ProfileManager::ProfileKey) {
                const auto* profileText = std::get_if<std::string>(&entries.back().value);
                if (profileText == nullptr) {
                    fail(valuePath, "the profile must be a text");
                    continue;
                }
                const Profile::ProfileReadResult read = Profile::ProfileFromJson(*profileText, clock, file);
                if (read.status != Profile::ProfileReadStatus::Read) {
                    for (const auto& error : read.errors.All()) {
                        fail(valuePath,
                             "profile: " + (error.field.empty() ? "" : error.field + ": ") + error.rule);
                    }
                }
            }
        }
    }
    if (errors.Size() != before) {
        return std::nullopt;
    }
    return entries;
}

int SaveShow(const SaveCommandOptions& options) {
    const Streams streams = StreamsOf(options);
    std::filesystem::path folder;
    auto store = OpenStore(options, streams, folder);
    if (!store) {
        return 1;
    }
    if (const auto recovery = StartGameOn(*store, folder, ClockOf(options))) {
        streams.err << "Save: " << recovery->PlayerMessage() << "\n";
    }
    streams.out << "Profile:\n";
    Engine::ContentErrors errors("Save");
    if (const auto profile =
            Engine::ParseJson(store->GetString(Profile::ProfileManager::ProfileKey), "Profile", errors)) {
        streams.out << profile->dump(2) << "\n";
    } else {
        streams.out << "(none)\n";
    }
    streams.out << "Entries:\n";
    for (const auto& entry : store->Entries()) {
        streams.out << "  " << entry.key << " (" << Engine::PreferenceTypeName(entry.Type()) << ") = ";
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
    std::filesystem::path folder;
    auto store = OpenStore(options, streams, folder);
    if (!store) {
        return 1;
    }
    const auto entries = store->Entries();
    std::string error;
    if (!WriteTextAtomically(file, SaveToJson(entries), error)) {
        streams.err << "Save: export to " << file.string() << " failed: " << error << "\n";
        return 1;
    }
    streams.out << "Exported " << entries.size() << " entries to " << file.string() << "\n";
    return 0;
}

int SaveImport(const SaveCommandOptions& options, const std::filesystem::path& file) {
    const Streams streams = StreamsOf(options);
    std::string error;
    const std::optional<std::string> text = ReadText(file, error);
    if (!text) {
        streams.err << "Save: [" << file.string() << "] " << error << "; nothing was changed\n";
        return 1;
    }
    // The file is checked whole before the store is even opened.
    Engine::ContentErrors errors("Save");
    const auto entries = SaveFromJson(*text, file.string(), ClockOf(options), errors);
    if (!entries) {
        streams.err << errors.ToString() << "Save: " << file.string()
                    << " was not imported; nothing was changed\n";
        return 1;
    }
    std::filesystem::path folder;
    auto store = OpenStore(options, streams, folder);
    if (!store) {
        return 1;
    }
    std::filesystem::path kept;
    if (!KeepCopy(*store, folder, "import", ClockOf(options), kept, error)) {
        streams.err << "Save: the current entries could not be kept (" << error << "); nothing was changed\n";
        return 1;
    }
    // One flush applies the wipe and every entry together, or none of it.
    store->DeleteAll();
    for (const auto& entry : *entries) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    store->SetInt(entry.key, value);
                } else if constexpr (std::is_same_v<T, float>) {
                    store->SetFloat(entry.key, value);
                } else {
                    store->SetString(entry.key, value);
                }
            },
            entry.value);
    }
    if (!store->Save()) {
        streams.err << "Save: the imported entries could not be written to " << store->FilePath().string()
                    << "\n";
        return 1;
    }
    streams.out << "Imported " << entries->size() << " entries from " << file.string() << "\n";
    if (!kept.empty()) {
        streams.out << "The entries it replaced are kept in " << kept.string() << "\n";
    }
    return 0;
}

int SaveReset(const SaveCommandOptions& options) {
    const Streams streams = StreamsOf(options);
    std::filesystem::path folder;
    auto store = OpenStore(options, streams, folder);
    if (!store) {
        return 1;
    }
    const std::size_t count = store->Entries().size();
    std::filesystem::path kept;
    std::string error;
    if (!KeepCopy(*store, folder, "reset", ClockOf(options), kept, error)) {
        streams.err << "Save: the entries could not be kept (" << error << "); nothing was deleted\n";
        return 1;
    }
    store->DeleteAll();
    if (!store->Save()) {
        streams.err << "Save: the reset could not be written to " << store->FilePath().string() << "\n";
        return 1;
    }
    streams.out << "Deleted " << count << " entries\n";
    if (!kept.empty()) {
        streams.out << "A copy is kept in " << kept.string() << " (save import can bring it back)\n";
    }
    return 0;
}

void AddSaveCommand(CLI::App& app, int& exitCode) {
    auto* save = app.add_subcommand("save", "Show, export, import or reset the saved game");
    save->require_subcommand(1);
    auto dataDir = std::make_shared<std::string>();
    auto file = std::make_shared<std::string>();
    int* status = &exitCode;
    const auto finish = [status](int code) { *status = code; };
    const auto options = [dataDir] { return SaveCommandOptions{*dataDir, nullptr, nullptr, nullptr}; };

    auto* show = save->add_subcommand("show", "Print the profile and every saved entry");
    show->add_option("--data-dir", *dataDir, "Data folder (default: the user's data folder)");
    show->callback([=] { finish(SaveShow(options())); });

    auto* exportCommand = save->add_subcommand("export", "Write every saved entry to a file");
    exportCommand->add_option("FILE", *file, "File to write")->required();
    exportCommand->add_option("--data-dir", *dataDir, "Data folder (default: the user's data folder)");
    exportCommand->callback([=] { finish(SaveExport(options(), *file)); });

    auto* importCommand =
        save->add_subcommand("import", "Replace the saved entries by those of an exported file");
    importCommand->add_option("FILE", *file, "File to read")->required();
    importCommand->add_option("--data-dir", *dataDir, "Data folder (default: the user's data folder)");
    importCommand->callback([=] { finish(SaveImport(options(), *file)); });

    auto* reset =
        save->add_subcommand("reset", "Delete every saved entry (a copy is kept in the data folder)");
    reset->add_option("--data-dir", *dataDir, "Data folder (default: the user's data folder)");
    reset->callback([=] { finish(SaveReset(options())); });
}

}  // namespace Zuzuvidi::App
