// What the browser test asks the page's game: where on the page a button or object is (so it can touch it
// there), which scene and window show, what the map's first truck offers, the player's lives and save
// banner, how the level on screen and its tutorial stand, the lose window's moments and their replay, and a
// bot that says where to tap to cook a level, which the test then touches or clicks. The page's script
// calls these with the game's address.

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/web/WebGame.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tape.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/outcome/WinLose.h"
#include "meta/debrief/DebriefLines.h"
#include "meta/windows/WindowQueries.h"
#include "progress/ProgressManager.h"
#include "scenes/bot/LevelRun.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/bot/TutorialGuide.h"
#include "scenes/map/MapQueries.h"
#include "scenes/views/SaveProblemBanner.h"

using Zuzuvidi::Web::WebGame;

namespace {

// A point of the game's screen as CSS pixels of the page, written to out; false when there is none.
bool PagePoint(const WebGame& game, const std::optional<Engine::Vector2>& screen, float* out) {
    if (!screen) {
        return false;
    }
    const Engine::Sdl::SdlWindow& window = *game.window;
    const auto& viewport = window.GetViewport();
    const float toCss = static_cast<float>(window.WindowWidth()) / static_cast<float>(window.DrawableWidth());
    out[0] = (static_cast<float>(viewport.x) + screen->x) * toCss;
    out[1] = (static_cast<float>(viewport.y) + screen->y) * toCss;
    return true;
}

const char* Seconds(WebGame& game, float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    game.answer = text;
    return game.answer.c_str();
}

}  // namespace

namespace Zuzuvidi::Web {

void AimBot(WebGame& game, double now) {
    // The bot taps into an input of its own that is never dispatched; its presses are kept as aims.
    struct Aims : Engine::TapeListener {
        explicit Aims(std::deque<Engine::Vector2>& taps) : out(taps) {}
        void Record(const Engine::TapeEntry& entry) override {
            if (entry.kind == Engine::TapeEntry::Kind::Press) {
                out.push_back(entry.point);
            }
        }
        std::deque<Engine::Vector2>& out;
    };
    Aims aims(game.aimedTaps);
    Engine::Input aimed(game.session->Screen());
    aimed.SetTapeListener(&aims);
    game.bot->Step(aimed, now);
}

}  // namespace Zuzuvidi::Web

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zz_web_scene(WebGame* game) {
    game->answer = game->session->World().ActiveScene().Name();
    return game->answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* zz_web_window(WebGame* game) {
    game->answer = Zuzuvidi::UI::TopWindowName(game->session->World().ActiveScene());
    return game->answer.c_str();
}

// The number on the map's first truck ("2"), or "" when the map is not on the screen.
EMSCRIPTEN_KEEPALIVE const char* zz_web_map_next(WebGame* game) {
    const auto look = Zuzuvidi::LookAtMapTruck(game->session->World(), 1);
    game->answer = look ? look->levelText : "";
    return game->answer.c_str();
}

// The level's goal so far ("1" client served), or "" when no level is on the screen.
EMSCRIPTEN_KEEPALIVE const char* zz_web_goal(WebGame* game) {
    const auto* judge = Zuzuvidi::Bot::CurrentLevel(*game->session) != nullptr
                            ? game->session->World().ActiveScene().FindObjectOfType<Zuzuvidi::WinLose>(true)
                            : nullptr;
    game->answer = judge != nullptr ? std::to_string(judge->CurrentGoalCount()) : "";
    return game->answer.c_str();
}

// The player's lives.
EMSCRIPTEN_KEEPALIVE const char* zz_web_lives(WebGame* game) {
    game->answer = std::to_string(game->session->Progress().GetLives());
    return game->answer.c_str();
}

// The text of the banner that tells the player their progress was not saved, or "" while it is hidden.
EMSCRIPTEN_KEEPALIVE const char* zz_web_save_banner(WebGame* game) {
    const auto* banner =
        game->session->World().ProjectScene().FindObjectOfType<Zuzuvidi::Views::SaveProblemBanner>(true);
    const bool shown = banner != nullptr && banner->panel != nullptr && banner->panel->ActiveInHierarchy() &&
                       banner->text != nullptr;
    game->answer = shown ? banner->text->GetText() : "";
    return game->answer.c_str();
}

// What a running tutorial asks of the player: "none", "wait" or "tap".
EMSCRIPTEN_KEEPALIVE const char* zz_web_tutorial(WebGame* game) {
    using Kind = Zuzuvidi::Bot::TutorialPrompt::Kind;
    const Kind kind = Zuzuvidi::Bot::ReadTutorialPrompt(game->session->World()).kind;
    game->answer = kind == Kind::Tap ? "tap" : kind == Kind::Wait ? "wait" : "none";
    return game->answer.c_str();
}

// The level second the lose window's moment N (from 1) began at, or "" when it has no such moment.
EMSCRIPTEN_KEEPALIVE const char* zz_web_moment(WebGame* game, const char* number) {
    const auto* lines =
        game->session->World().ActiveScene().FindObjectOfType<Zuzuvidi::Debrief::DebriefLines>(true);
    const long index = std::strtol(number, nullptr, 10) - 1;
    if (lines == nullptr || index < 0 || static_cast<std::size_t>(index) >= lines->Shown().size()) {
        game->answer.clear();
        return game->answer.c_str();
    }
    return Seconds(*game, lines->Shown()[static_cast<std::size_t>(index)].time);
}

// Whether a moment is being replayed: "none"; "showing" while the page still draws the game; "drawn" once
// the page draws the replay in its place.
EMSCRIPTEN_KEEPALIVE const char* zz_web_replay(WebGame* game) {
    const bool showing = game->showMe->Replayer().Showing();
    game->answer = !showing ? "none" : game->drewReplay ? "drawn" : "showing";
    return game->answer.c_str();
}

// The replayed level's second, or "" when no replay shows.
EMSCRIPTEN_KEEPALIVE const char* zz_web_replay_time(WebGame* game) {
    Zuzuvidi::App::MomentReplayer& replayer = game->showMe->Replayer();
    if (!replayer.Showing()) {
        game->answer.clear();
        return game->answer.c_str();
    }
    return Seconds(*game, replayer.ReplaySeconds());
}

// "1" while the object (a name or a path) is in the scene and shown, else "0".
EMSCRIPTEN_KEEPALIVE const char* zz_web_object_shown(WebGame* game, const char* path) {
    const Engine::GameObject* object = Zuzuvidi::Bot::FindSceneObject(game->session->World(), path);
    game->answer = object != nullptr && object->ActiveInHierarchy() ? "1" : "0";
    return game->answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int zz_web_object_point(WebGame* game, const char* path, float* out) {
    Engine::World& world = game->session->World();
    Engine::GameObject* object = Zuzuvidi::Bot::FindSceneObject(world, path);
    return object != nullptr && PagePoint(*game, Zuzuvidi::Bot::ScreenPointOf(world, *object), out) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int zz_web_button_point(WebGame* game, const char* windowName, const char* button,
                                             float* out) {
    Engine::World& world = game->session->World();
    Zuzuvidi::UI::BaseWindow* window = Zuzuvidi::UI::OpenWindowNamed(world.ActiveScene(), windowName);
    Engine::Button* found = window != nullptr ? Zuzuvidi::UI::WindowButton(*window, button) : nullptr;
    return found != nullptr &&
                   PagePoint(*game, Zuzuvidi::Bot::ScreenPointOf(world, found->GetGameObject()), out)
               ? 1
               : 0;
}

// Starts a bot of that profile aiming at the level on screen; 0 when there is no such profile or no level.
EMSCRIPTEN_KEEPALIVE int zz_web_start_bot(WebGame* game, const char* profile) {
    const auto known = Zuzuvidi::Bot::ProfileNamed(profile);
    if (!known) {
        return 0;
    }
    game->aimedTaps.clear();
    game->bot = std::make_unique<Zuzuvidi::Bot::LevelBot>(*known, 12345u);
    if (!game->bot->Attach(game->session->World())) {
        game->bot.reset();
        return 0;
    }
    return 1;
}

// The oldest place the bot wants tapped, as a point of the page (written to out, then forgotten); 0: none.
EMSCRIPTEN_KEEPALIVE int zz_web_next_aim(WebGame* game, float* out) {
    if (game->aimedTaps.empty()) {
        return 0;
    }
    const Engine::Vector2 screen = game->aimedTaps.front();
    game->aimedTaps.pop_front();
    return PagePoint(*game, screen, out) ? 1 : 0;
}

// Starts (on != 0: afresh) or stops keeping how long each frame's work takes.
EMSCRIPTEN_KEEPALIVE void zz_web_time_frames(WebGame* game, int on) {
    if (on != 0) {
        game->frameWorkMs.clear();
    }
    game->timingFrames = on != 0;
}

// The frame work times kept, in milliseconds, separated by commas.
EMSCRIPTEN_KEEPALIVE const char* zz_web_frame_times(WebGame* game) {
    game->answer.clear();
    for (const double ms : game->frameWorkMs) {
        if (!game->answer.empty()) {
            game->answer += ',';
        }
        game->answer += std::to_string(ms);
    }
    return game->answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void zz_web_stop_bot(WebGame* game) {
    game->bot.reset();
    game->aimedTaps.clear();
}
}
