// The window-backend tests run without a display or sound device: SDL's offscreen video and dummy audio
// drivers.

#include <cstdlib>

namespace {
const bool DriversChosen = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();
}  // namespace
