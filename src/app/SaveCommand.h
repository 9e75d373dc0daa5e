#pragma once
// `zuzuvidi save`: look at, back up, move and clear the player's saved data (the preference store in the data
// folder).
//
//   save show   [--data-dir DIR]        opens the save as the game does at start (a fresh folder gets its
//                                       first-start profile and boosters), prints the profile pretty-printed
//                                       and every preference entry
//   save export FILE [--data-dir DIR]   writes every entry to FILE (a JSON document, see SaveToJson)
//   save import FILE [--data-dir DIR]   checks FILE whole first; only a valid file replaces the entries, and
//                                       the entries it replaces are kept in the data folder first
//   save reset  [--data-dir DIR]        deletes every entry, keeping a copy in the data folder first
//
// Each returns the process status: 0 done, 1 refused or failed (with the reason on the error stream).

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/WallClock.h"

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
};

int SaveShow(const SaveCommandOptions& options);
int SaveExport(const SaveCommandOptions& options, const std::filesystem::path& file);
int SaveImport(const SaveCommandOptions& options, const std::filesystem::path& file);
int SaveReset(const SaveCommandOptions& options);

// The exported document:
//   {"format":"zuzuvidi-save","version":1,"entries":[{"key":"LevelNum1","type":"int","value":3}, ...]}
// with "type" one of "int", "float", "string" and a value of that type.
std::string SaveToJson(const std::vector<Engine::PreferenceEntry>& entries);
// Reads and checks a whole document: keys unique and not empty, every value of its type and range, and a
// "Profile" entry that is a complete profile text. Nothing (with every fault in `errors`, naming `file`)
// when anything is wrong.
std::optional<std::vector<Engine::PreferenceEntry>> SaveFromJson(std::string_view text,
                                                                 const std::string& file,
                                                                 const Engine::WallClock& clock,
                                                                 Engine::ContentErrors& errors);

// Registers `save` and its four subcommands; the one that runs sets exitCode.
void AddSaveCommand(CLI::App& app, int& exitCode);

}  // namespace Zuzuvidi::App
