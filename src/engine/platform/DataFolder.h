#pragma once
// The user's data folder, where the preference store, the settings overrides and the analytics files live:
// $XDG_DATA_HOME/zuzuvidi, else ~/.local/share/zuzuvidi. The command line can name another folder
// (--data-dir).

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/Environment.h"

namespace Engine {

// The default folder. XDG_DATA_HOME counts only when it is an absolute path; HOME falls back to the password
// database. Empty when neither gives a home.
std::filesystem::path DefaultDataFolder(const EnvironmentLookup& environment = ProcessEnvironment());

// Creates the folder and any missing parents with owner-only permissions (0700). An existing folder is used
// as it is. False, with the reason in `error`, when it cannot be created or is not a folder.
bool EnsureDataFolder(const std::filesystem::path& folder, std::string& error);

// Where rasterised art is kept between runs: <data folder>/cache/art. Anything in it may be deleted.
inline std::filesystem::path ArtCacheFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / "cache" / "art";
}

// Writes `text` to `file`, readable by its owner only (like the store), through a neighbouring temporary file
// that is synced and then renamed over it: a failed write never leaves half a file under the name. False,
// with the reason in `error`, when it fails (nothing is left behind then).
bool WriteOwnerOnlyFile(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace Engine
