#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

namespace Zuzuvidi::App {

struct PlayOptions {
    std::string dataDir;      // empty: the default data folder
    std::string contentRoot;  // empty: the default content folder
    std::uint64_t seed = 0;   // 0: from the clock
    bool debugKeys = false;
    bool headless = false;
    int quitAfterFrames = 0;  // 0: play until the window closes
    std::string quitInScene;  // quit after the first frame shown in this scene (start-up timing); empty: none
    std::string language;     // --lang; empty: the player's stored choice, else the device language
    bool offline = false;     // the ad network reports no connection
    std::string recordFile;   // --record: the run's recording goes here; empty: none
};

// `zuzuvidi play`: the game in a window; without a display it says how to run headless.
void AddPlayCommand(CLI::App& app, int& exitCode);
int RunPlay(const PlayOptions& options);

}  // namespace Zuzuvidi::App
