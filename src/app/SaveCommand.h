#pragma once
// `zuzuvidi save`: look at, back up, move and clear the player's saved data (the preference store in the data
// folder).
//
//   save show   [--data-dir DIR]        prints the profile pretty-printed and every preference entry; reads
//                                       the save without changing anything, also while the game runs
//   save export FILE [--data-dir DIR]   writes every entry to FILE (a JSON document, see SaveToJson); FILE
//                                       is a regular file or does not exist yet
//   save import FILE [--data-dir DIR] [--force] [--content DIR]
//                                       checks FILE whole first (see SaveFromJson); only a valid file
//                                       replaces the entries, and the entries it replaces are kept in the
//                                       data folder first; a file with no entries needs --force
//   save reset  [--data-dir DIR]        deletes every entry, keeping a copy in the data folder first
//
// Import and reset refuse a save that a running game holds. Copies kept in the data folder are readable by
// their owner only, like the store. Each returns the process status: 0 done, 1 refused or failed (with the
// reason on the error stream).

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/WallClock.h"
#include "progress/resources/ResourceLimits.h"

namespace CLI {
class App;
}

namespace Zuzuvidi::App {

struct SaveCommandOptions {
    // Empty: the default data folder.
    std::filesystem::path dataDir;
    const Engine::WallClock* clock = nullptr;  // the system clock when null
    std::ostream* out = nullptr;               // std::cout when null
    std::ostream* err = nullptr;               // std::cerr when null
    bool force = false;                        // import: also a file that would empty the save
    // import: the content whose currency limits the values must respect; empty: the shipped content.
    std::filesystem::path contentRoot;
};

// What an imported save may hold.
struct SaveLimits {
    static constexpr std::uintmax_t MaxFileBytes = 16u << 20;
    static constexpr std::size_t MaxEntries = 10000;
    static constexpr std::size_t MaxKeyBytes = 256;
    static constexpr std::size_t MaxTextBytes = 1u << 20;
    // The most of each currency the game lets a player hold.
    ResourceLimits currencies = ResourceLimits::Unlimited();
};

int SaveShow(const SaveCommandOptions& options);
int SaveExport(const SaveCommandOptions& options, const std::filesystem::path& file);
int SaveImport(const SaveCommandOptions& options, const std::filesystem::path& file);
int SaveReset(const SaveCommandOptions& options);

// The exported document:
//   {"format":"zuzuvidi-save","version":1,"entries":[{"key":"LevelNum1","type":"int","value":3}, ...]}
// with "type" one of "int", "float", "string" and a value of that type. A stored text that is not valid
// UTF-8 (a damaged entry) is written byte for byte as "hex" in place of "value".
std::string SaveToJson(const std::vector<Engine::PreferenceEntry>& entries);
// Reads and checks a whole document: at most MaxEntries entries, keys unique, not empty and at most
// MaxKeyBytes long, every value of its type and range (texts at most MaxTextBytes), currencies between 0 and
// their limit, level counters and booster stocks not negative, and a "Profile" entry that is a complete
// profile text. Nothing (with every fault in `errors`, naming `file`) when anything is wrong.
std::optional<std::vector<Engine::PreferenceEntry>> SaveFromJson(std::string_view text,
                                                                 const std::string& file,
                                                                 const Engine::WallClock& clock,
                                                                 const SaveLimits& limits,
                                                                 Engine::ContentErrors& errors);

// Registers `save` and its four subcommands; the one that runs sets exitCode.
void AddSaveCommand(CLI::App& app, int& exitCode);

}  // namespace Zuzuvidi::App
