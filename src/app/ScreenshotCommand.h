#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Zuzuvidi::App {

struct ScreenshotOptions {
    std::string scene = "level";  // level, consent, consent-settings, splash, map, loading
    double progress = 0.5;        // --progress: how far the load shown by --scene loading has come
    int restaurant = 1;
    // As the player sees it, from 1; 0: the save's own next level with --data-dir, else level 1.
    int level = 0;
    double at = 0.0;  // seconds of play after the start screen; 0: the start screen itself
    std::string size = "1280x720";
    std::filesystem::path out;
    // The player's data folder: its save is read, never written (the picture changes nothing in it).
    std::string dataDir;
    std::string contentRoot;  // empty: the default content folder
    std::uint64_t seed = 1;
    std::string bot;  // a bot plays during --at (good, casual, ...); empty: nobody taps
    // Stop before --at once the kitchen shows this: "burning" (a dish burning while another cooks and clients
    // wait) or "result" (the win or the lose window is open).
    std::string until;
    std::string language;  // --lang; empty: the stored choice, else the device language
    // After the play: the back key (pauses a running level, closes the topmost window) and then taps on
    // objects by name or path (a map truck's play opens its briefing), each followed by half a second.
    bool back = false;
    // With the map: it opens as after a won level of --restaurant (the reward shower and the star fly; --at
    // picks the moment).
    bool won = false;
    bool tutorial = false;  // the tutorials a player who has not completed them meets
    std::vector<std::string> taps;
    // After the taps (and their half seconds), this many more seconds of play: an effect a tap started,
    // such as a purchase's icons, caught in the air.
    double afterTaps = 0.0;
    // After the taps, with the lose window open: "show me" of this moment (from 1), drawn a second into it.
    int showMe = 0;
    std::string ad;  // --ad: rewarded (the advert overlay) or no-ad-window; empty: none
    // The map's upgrade shop of --restaurant, open; with an item, its buy window over it (after buying the
    // item once with `shopBuy`).
    bool shop = false;
    std::string shopItem;
    bool shopBuy = false;
};

// `zuzuvidi screenshot --scene level --restaurant R --level N [--at SECONDS] --size WxH --out FILE.png`
void AddScreenshotCommand(CLI::App& app, int& exitCode);
int RunScreenshot(const ScreenshotOptions& options);

}  // namespace Zuzuvidi::App
