#pragma once
// Everything one web page's game owns, alive for as long as the page is open. The page holds it (its
// address is handed to the page's script), so nothing about the game lives in a process-wide variable.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/ShowMe.h"
#include "app/web/WebBrowserOpener.h"
#include "engine/Event.h"
#include "engine/audio/AudioClipCatalogue.h"
#include "engine/sdl/InputForwarder.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlMainLoop.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/MonotonicClock.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"

namespace Zuzuvidi::Web {

struct WebGame {
    Engine::SteadyMonotonicClock steadyClock;
    WebBrowserOpener browser;
    std::unique_ptr<Engine::Sdl::SdlWindow> window;
    std::unique_ptr<Engine::Sdl::SdlAudio> audio;
    Engine::AudioClipCatalogue clips;
    std::unique_ptr<GameSession> session;
    // The lose window's "show me": the level on screen is kept from its start, and while a moment of it is
    // replayed the page draws the replay in place of the game.
    App::ShowMe* showMe = nullptr;
    bool drewReplay = false;  // whether the last frame drawn was a replay's
    std::unique_ptr<Engine::Sdl::InputForwarder> forwarder;
    std::unique_ptr<Engine::Sdl::SdlMainLoop> loop;
    double lastFrameMs = 0.0;
    bool shownFirstFrame = false;
    // Start-up timing, as `zuzuvidi play --quit-in-scene MapScene` measures it natively: once the map scene
    // is in place, the next frame shown is told to the page.
    Engine::Subscription mapLoaded;
    long long mapFrame = -1;  // the presented-frame count that frame brings; -1: the map is not loaded yet
    bool toldMapFrame = false;
    // How long each frame's work took (milliseconds), kept while the page asks for it.
    bool timingFrames = false;
    std::vector<double> frameWorkMs;
    // The browser test's level player and the text its queries last returned. The bot only aims: where it
    // would tap (screen pixels, oldest first) waits here until the page touches or clicks there, so the
    // level is played through the browser's own input.
    std::unique_ptr<Bot::LevelBot> bot;
    std::deque<Engine::Vector2> aimedTaps;
    std::string answer;
};

// Lets the bot look at the level and queue where it would tap now.
void AimBot(WebGame& game, double now);

}  // namespace Zuzuvidi::Web
