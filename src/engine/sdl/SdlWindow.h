#pragma once
// The game's window: resizable, 1280 × 720 (16:9) by default, high-DPI aware (the game draws at the drawable
// size in pixels). A window outside 4:3 .. 21:9 shows the game centred with black bars.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/display/DrawList.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/Viewport.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine::Sdl {

class SdlSubsystems;

struct WindowOptions {
    std::string title = "Zuzuvidi";
    int width = 1280;  // window points
    int height = 720;
    bool vsync = true;
    bool hidden = false;  // tests
    DrawerOptions drawer;
    // Called once SDL's video has started, before the window and its renderer open (they take most of the
    // window's start): what else needs SDL, such as the sound device, can begin then on threads of its own.
    std::function<void()> videoStarted;
    // Called once the window is open, before its renderer is made (which takes most of the rest): with the
    // screen the window is expected to have (its renderer may find another) and the drawer, which one
    // other thread may stage a frame in (SdlDrawer::Stage) until the window's first Present.
    std::function<void(Vector2 expectedScreen, SdlDrawer& drawer)> windowOpened;
};

class SdlWindow {
public:
    explicit SdlWindow(WindowOptions options = {});
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    bool Ok() const { return _renderer != nullptr && _drawer != nullptr; }
    const std::string& Error() const { return _error; }

    // Reads the window and drawable sizes again (after a resize or a display change).
    void UpdateSize();
    // Sets the window's size in window points (a web page's canvas follows the page's view so); the loop
    // hears of it as of any resize.
    void Resize(int width, int height);
    // The game's screen in pixels: the viewport inside the drawable area.
    Vector2 ScreenSize() const {
        return {static_cast<float>(_viewport.width), static_cast<float>(_viewport.height)};
    }
    const Viewport& GetViewport() const { return _viewport; }
    int DrawableWidth() const { return _drawableWidth; }
    int DrawableHeight() const { return _drawableHeight; }
    int WindowWidth() const { return _windowWidth; }
    int WindowHeight() const { return _windowHeight; }
    std::uint32_t Id() const;

    Vector2 WindowPointToScreen(float x, float y) const;
    Vector2 TouchToScreen(float normalisedX, float normalisedY) const;

    // Clears to black (the bars), draws the list into the viewport and shows the frame. The first one gives
    // the drawer its renderer.
    void Present(const DrawList& list);

    SDL_Window* Handle() const { return _window; }
    SdlDrawer* Drawer() { return _drawer.get(); }

private:
    std::unique_ptr<SdlSubsystems> _sdl;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlDrawer> _drawer;
    bool _drawerHasRenderer = false;
    std::string _error;
    int _windowWidth = 0;
    int _windowHeight = 0;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
    Viewport _viewport;
};

}  // namespace Engine::Sdl
