// What the browser test asks the page's game: where on the page a button or object is (so it can touch it
// there), which scene and window show, what the map's first truck offers, and a bot to cook a level
// through the game's input, as the scripted runs do. The page's script calls these with the game's address.

#include <emscripten.h>

#include <optional>

#include "app/web/WebGame.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "meta/windows/WindowQueries.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/map/MapQueries.h"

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

}  // namespace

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

// Starts a bot of that profile on the level on screen; 0 when there is no such profile or no level.
EMSCRIPTEN_KEEPALIVE int zz_web_start_bot(WebGame* game, const char* profile) {
    const auto known = Zuzuvidi::Bot::ProfileNamed(profile);
    if (!known) {
        return 0;
    }
    game->bot = std::make_unique<Zuzuvidi::Bot::LevelBot>(*known, 12345u);
    if (!game->bot->Attach(game->session->World())) {
        game->bot.reset();
        return 0;
    }
    return 1;
}

EMSCRIPTEN_KEEPALIVE void zz_web_stop_bot(WebGame* game) {
    game->bot.reset();
}
}
