#include "engine/sdl/SdlThreads.h"

#include <SDL.h>

#include <mutex>

namespace Engine::Sdl {

void PrepareSdlForThreads() {
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        // Any feature question fills in all of them.
        (void)SDL_HasSSE2();
        // A conversion through floats makes SDL choose its converters (no device needed).
        SDL_AudioCVT conversion;
        (void)SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 44100);
    });
}

}  // namespace Engine::Sdl
