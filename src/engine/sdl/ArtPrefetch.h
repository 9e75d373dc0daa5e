#pragma once
// Art a start is about to show, made before the first frame asks for it. The images the first screens draw
// and their sizes follow from content, known while the window and its renderer are still opening; Start
// reads those SVGs and rasterises them (or reads them back from the disk cache) on threads of its own, and
// the art cache takes the finished images instead of making them while the first frames wait. A size nobody
// takes costs only memory until the prefetch is dropped.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/ArtDiskCache.h"
#include "engine/sdl/ArtRasterJobs.h"

namespace Engine::Sdl {

class ArtPrefetch {
public:
    // One image at about this many pixels, as a frame would draw it.
    struct Request {
        std::string sprite;
        int width = 0;
        int height = 0;
    };

    // The art folder and the disk cache folder (empty: none), as the art cache has them.
    ArtPrefetch(std::filesystem::path artRoot, std::filesystem::path cacheFolder);
    ArtPrefetch(const ArtPrefetch&) = delete;
    ArtPrefetch& operator=(const ArtPrefetch&) = delete;
    // Waits for work already started.
    ~ArtPrefetch();

    // Reads the SVGs asked for, then makes them on a thread of its own; only the first call does anything.
    void Start(std::vector<Request> requests);
    // The image made for this SVG content at this size (already rounded as the art cache rounds it), moved
    // out; waits while the work is still running. Nothing (without waiting) when it was not asked for or
    // Start was never called; nothing when it could not be made.
    std::optional<ArtRasterJob> Take(std::uint64_t contentHash, int width, int height);
    // Waits until the work started is done (at once when none was).
    void Wait();

private:
    ArtRasterJob* Find(std::uint64_t contentHash, int width, int height);

    std::filesystem::path _root;
    ArtDiskCache _disk;
    std::mutex _mutex;
    std::condition_variable _finished;
    bool _started = false;
    bool _done = false;
    std::deque<std::string> _svgs;  // the jobs point into it
    std::vector<ArtRasterJob> _jobs;
    std::thread _worker;
};

}  // namespace Engine::Sdl
