#pragma once
// Everything one web page's game owns, alive for as long as the page is open. The page holds it (its
// address is handed to the page's script), so nothing about the game lives in a process-wide variable.

#include <memory>
#include <string>

#include "engine/audio/AudioClipCatalogue.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlMainLoop.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/MonotonicClock.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"

namespace Zuzuvidi::Web {

struct WebGame {
    Engine::SteadyMonotonicClock steadyClock;
    std::unique_ptr<Engine::Sdl::SdlWindow> window;
    std::unique_ptr<Engine::Sdl::SdlAudio> audio;
    Engine::AudioClipCatalogue clips;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<Engine::Sdl::SdlMainLoop> loop;
    double lastFrameMs = 0.0;
    bool shownFirstFrame = false;
    // The browser test's level player and the text its queries last returned.
    std::unique_ptr<Bot::LevelBot> bot;
    std::string answer;
};

}  // namespace Zuzuvidi::Web
