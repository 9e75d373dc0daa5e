#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/sdl/SdlSystem.h"

namespace Engine::Sdl {

SdlWindow::SdlWindow(WindowOptions options)
    : _sdl(std::make_unique<SdlSubsystems>(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) {
    if (_sdl->Failed()) {
        _error = Log::Cat("cannot start SDL video: ", _sdl->Error());
        return;
    }
    if (options.videoStarted) {
        options.videoStarted();
    }
    // Touches are handled as touches; SDL's synthetic mouse events for them would tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (_window == nullptr) {
        _error = Log::Cat("cannot open a window: ", SDL_GetError());
        return;
    }
    // A 4:3 window is the smallest aspect the game lays out for; below 480 × 360 nothing is readable.
#ifndef __EMSCRIPTEN__
    // A web page's canvas has the size of the page's view, however small a phone makes it.
    SDL_SetWindowMinimumSize(_window, 480, 360);
#endif
    _drawer = std::make_unique<SdlDrawer>(nullptr, std::move(options.drawer));
    UpdateSize();
    if (options.windowOpened) {
        options.windowOpened(ScreenSize(), *_drawer);
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (_renderer == nullptr) {
        Log::Info(Log::Cat("Window: no accelerated renderer (", SDL_GetError(), "); drawing in software"));
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_renderer == nullptr) {
        _error = Log::Cat("cannot create a renderer: ", SDL_GetError());
        return;
    }
    UpdateSize();
}

SdlWindow::~SdlWindow() {
    _drawer.reset();
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

std::uint32_t SdlWindow::Id() const {
    return _window != nullptr ? SDL_GetWindowID(_window) : 0;
}

void SdlWindow::UpdateSize() {
    if (_window == nullptr) {
        return;
    }
    SDL_GetWindowSize(_window, &_windowWidth, &_windowHeight);
    if (_renderer == nullptr ||
        SDL_GetRendererOutputSize(_renderer, &_drawableWidth, &_drawableHeight) != 0) {
        SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
    }
    _viewport = FitViewport(_drawableWidth, _drawableHeight);
}

void SdlWindow::Resize(int width, int height) {
    if (_window != nullptr) {
        SDL_SetWindowSize(_window, width, height);
    }
}

Vector2 SdlWindow::WindowPointToScreen(float x, float y) const {
    return Sdl::WindowPointToScreen({x, y}, _windowWidth, _windowHeight, _drawableWidth, _drawableHeight,
                                    _viewport);
}

Vector2 SdlWindow::TouchToScreen(float normalisedX, float normalisedY) const {
    return NormalisedTouchToScreen({normalisedX, normalisedY}, _drawableWidth, _drawableHeight, _viewport);
}

void SdlWindow::Present(const DrawList& list) {
    if (!Ok()) {
        return;
    }
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const SDL_Rect viewport{_viewport.x, _viewport.y, _viewport.width, _viewport.height};
    SDL_RenderSetViewport(_renderer, &viewport);
    if (!_drawerHasRenderer) {
        _drawer->SetRenderer(_renderer);
        _drawerHasRenderer = true;
    }
    _drawer->Draw(list);
    SDL_RenderPresent(_renderer);
    // SDL's renderer rescales finger positions into its current viewport as the events arrive; with the
    // letterboxed one left set, a touch would land away from where it was made (and taps in the bands would
    // be pulled onto the game's edge). Between frames the viewport is the whole window, so finger positions
    // stay shares of the window, as TouchToScreen reads them.
    SDL_RenderSetViewport(_renderer, nullptr);
}

}  // namespace Engine::Sdl
