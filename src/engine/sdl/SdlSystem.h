#pragma once
// Start-up of the SDL libraries the window backend uses, and the facts about the machine it runs on.

#include <cstdint>
#include <string>

#include "engine/platform/Environment.h"

namespace Engine::Sdl {

// True when a window can be opened: an X11 (DISPLAY) or Wayland (WAYLAND_DISPLAY) display is set.
bool HasDisplay(const EnvironmentLookup& environment = ProcessEnvironment());
// What to tell a user who starts the window build without a display.
std::string HeadlessHint();

// Initialises SDL subsystems (and SDL_ttf, SDL_image) for its lifetime. SDL counts subsystem initialisations,
// so several of these may live at once. Failed() tells whether SDL refused; Error() says why.
class SdlSubsystems {
public:
    explicit SdlSubsystems(std::uint32_t sdlFlags);
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;
    ~SdlSubsystems();

    bool Failed() const { return !_ok; }
    const std::string& Error() const { return _error; }

private:
    std::uint32_t _flags = 0;
    bool _ok = false;
    bool _ttf = false;
    std::string _error;
};

}  // namespace Engine::Sdl
