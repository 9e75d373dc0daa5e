#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/sdl/SdlThreads.h"

namespace {

// The window build's start-up in small: helper threads make their first SDL surfaces (the art) at the moment
// this thread converts a clip to the device's format (the map's music). False when the conversion fails.
bool ConvertWhileHelpersMakeTheirFirstSurfaces() {
    std::atomic<bool> go{false};
    std::vector<std::thread> helpers;
    for (int i = 0; i < 6; ++i) {
        helpers.emplace_back([&go] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            SDL_FreeSurface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
        });
    }
    go = true;
    SDL_AudioCVT conversion;
    const bool converted =
        SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, 22050, AUDIO_S16SYS, 2, 44100) >= 0;
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return converted;
}

// SDL learns the processor's features once per process, so each try runs in a fresh child of this process
// (which has not used SDL when the test runs in a process of its own, as CTest runs it). The overlap cannot
// be forced from outside SDL, so the fault is sought over many tries: without the preparation one to six
// tries in a hundred failed ("No conversion from source format to float available") on 15 cores, fewer on 2.
TEST(SdlThreads, ClipsConvertWhileOtherThreadsMakeTheirFirstSurfaces) {
    int failed = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Engine::Sdl::PrepareSdlForThreads();
            _exit(ConvertWhileHelpersMakeTheirFirstSurfaces() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        failed += WEXITSTATUS(status) != 0 ? 1 : 0;
    }
    EXPECT_EQ(failed, 0) << "tries in which a clip found no converter";
}

}  // namespace
