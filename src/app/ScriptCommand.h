#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace Zuzuvidi::App {

struct ScriptOptions {
    std::filesystem::path file;
    std::string contentRoot;  // empty: the shipped content
    bool verbose = false;     // the game's own log lines on stderr
    std::string language;     // --lang; empty: the stored choice, else the device language
    bool checkOnly = false;   // --check: read and check every line, run nothing
    std::string dataDir{};    // --data-dir: the player's data folder; empty: an unsaved game in memory
};

// `zuzuvidi script FILE`: runs a scripted scenario headless (the format is in docs/scripting.md).
void AddScriptCommand(CLI::App& app, int& exitCode);
// Prints the trace of the game's events to `out` and failed expectations to `err`. Returns 0 when every
// expectation held, 1 when one failed, 2 when the script could not be read or run (its line is named).
int RunScript(const ScriptOptions& options, std::ostream& out, std::ostream& err);
// The same for a script given as text; `name` is used in messages.
int RunScriptText(const std::string& text, const std::string& name, const ScriptOptions& options,
                  std::ostream& out, std::ostream& err);

}  // namespace Zuzuvidi::App
