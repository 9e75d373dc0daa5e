#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace Zuzuvidi::App {
namespace {
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
}  // namespace

int RunPlay(const PlayOptions& options) {
    if (!HasDisplay() && !options.headless) {
        std::cout
            << "Zuzuvidi: no display found (DISPLAY and WAYLAND_DISPLAY are unset), so no window can open.\n"
               "  Play in a window: run `make play` from a desktop session, or under a virtual display:\n"
               "    xvfb-run -s '-screen 0 1280x720x24' build/release/src/app/zuzuvidi play\n"
               "  Run headless instead: `zuzuvidi sim --restaurant 1 --levels 1-3 --bot good` plays levels\n"
               "  with a bot, and `zuzuvidi screenshot --scene level --restaurant 1 --level 1 --size "
               "1280x720\n"
               "  --out level.png` draws one to a PNG file.\n";
        return 0;
    }
    std::cout << "Zuzuvidi: the window game is being assembled.\n";
    return 0;
}

void AddPlayCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("play", "Start the game in a window (the default)");
    auto options = std::make_shared<PlayOptions>();
    command->add_option("--data-dir", options->dataDir, "Folder of the player's data");
    command->add_option("--seed", options->seed, "Seed of the run's random source");
    command->add_flag("--debug-keys", options->debugKeys, "W wins, L loses, T speeds time up");
    command->callback([options, &exitCode] { exitCode = RunPlay(*options); });
}

}  // namespace Zuzuvidi::App
