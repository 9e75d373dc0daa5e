/*
 * Checks for a display and starts and stops the SDL libraries, undoing on destruction only what
 * was started.
 */
#include "engine/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace Engine::Sdl {

bool HasDisplay(const EnvironmentLookup& environment) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const std::optional<std::string> value = environment(name);
        // A variable that is set but empty counts as no display.
        if (value && !value->empty()) {
            return true;
        }
    }
    return false;
}

std::string HeadlessHint() {
    return "Window: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set). Run the window build on a "
           "desktop, under a virtual display (xvfb-run zuzuvidi play), or use the headless commands: "
           "'zuzuvidi sim' to let a bot play and 'zuzuvidi screenshot' to render a scene to PNG.";
}

SdlSubsystems::SdlSubsystems(std::uint32_t sdlFlags) : _flags(sdlFlags) {
    if (SDL_InitSubSystem(sdlFlags) != 0) {
        _error = SDL_GetError();
        // Cleared so the destructor does not quit subsystems that never started. If SDL_ttf fails
        // instead, the flags stay and those subsystems are still shut down.
        _flags = 0;
        return;
    }
    if (TTF_Init() != 0) {
        _error = TTF_GetError();
        return;
    }
    _ttf = true;
    IMG_Init(IMG_INIT_PNG);
    _ok = true;
}

SdlSubsystems::~SdlSubsystems() {
    if (_ttf) {
        TTF_Quit();
    }
    if (_flags != 0) {
        SDL_QuitSubSystem(_flags);
    }
}

}  // namespace Engine::Sdl
