#pragma once
// `zuzuvidi replay FILE [--window] [--content DIR]`: plays a recording (made by `play --record` or
// `sim --record`) again on a new game, headless by default or in a window to watch, and checks that every
// level ends as recorded: the same outcome, money and goal, and the same wallet at the end. Exit 0 when the
// replay agrees, 1 when it differs (each difference named), 2 when the file cannot be read or played.

#include <filesystem>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace Zuzuvidi::App {

struct ReplayOptions {
    std::filesystem::path file;
    std::string contentRoot;  // empty: the shipped content
    bool window = false;
};

int RunReplay(const ReplayOptions& options, std::ostream& out, std::ostream& err);
void AddReplayCommand(CLI::App& app, int& exitCode);

}  // namespace Zuzuvidi::App
