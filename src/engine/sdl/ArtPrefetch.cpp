#include "engine/sdl/ArtPrefetch.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/sdl/SdlArt.h"
#include "engine/sdl/SdlThreads.h"
#include "engine/sdl/SvgSize.h"

namespace Engine::Sdl {

ArtPrefetch::ArtPrefetch(std::filesystem::path artRoot, std::filesystem::path cacheFolder)
    : _root(std::move(artRoot)), _disk(std::move(cacheFolder)) {}

ArtPrefetch::~ArtPrefetch() {
    if (_worker.joinable()) {
        _worker.join();
    }
}

void ArtPrefetch::Start(std::vector<Request> requests) {
    const std::lock_guard lock(_mutex);
    if (_started) {
        return;
    }
    _started = true;
    // What is to be made is settled here, so a look-up for anything else need not wait for the work.
    std::unordered_map<std::string, std::size_t> svgOf;  // sprite → index in _svgs, or npos: not an SVG
    std::vector<std::uint64_t> hashes;
    for (const Request& request : requests) {
        auto found = svgOf.find(request.sprite);
        if (found == svgOf.end()) {
            std::size_t index = std::string::npos;
            std::string svg;
            if (IsSafeSpriteName(request.sprite)) {
                std::ifstream file(_root / (request.sprite + ".svg"), std::ios::binary);
                svg.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            }
            // Without a size in its root the art cache learns the aspect by rasterising; left to it.
            if (!svg.empty() && ReadSvgSize(svg)) {
                index = _svgs.size();
                hashes.push_back(StableHash(svg));
                _svgs.push_back(std::move(svg));
            }
            found = svgOf.emplace(request.sprite, index).first;
        }
        if (found->second == std::string::npos) {
            continue;
        }
        const std::uint64_t hash = hashes[found->second];
        const int width = ArtCache::BucketSize(request.width);
        const int height = ArtCache::BucketSize(request.height);
        if (Find(hash, width, height) == nullptr) {
            ArtRasterJob job;
            job.svg = &_svgs[found->second];
            job.contentHash = hash;
            job.width = width;
            job.height = height;
            _jobs.push_back(std::move(job));
        }
    }
#ifdef __EMSCRIPTEN__
    // The browser build has one thread: the frames make their art as they draw it.
    _jobs.clear();
    _done = true;
#else
    PrepareSdlForThreads();
    _worker = std::thread([this] {
#ifdef __linux__
        // Below the thread opening the window, which it should not slow down (it is done well before its
        // art is needed); the helper threads it starts inherit this.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), getpriority(PRIO_PROCESS, 0) + 5);
#endif
        // Only this thread touches the jobs' results until it says it is done.
        RunArtRasterJobs(_jobs, _disk);
        const std::lock_guard done(_mutex);
        _done = true;
        _finished.notify_all();
    });
#endif
}

void ArtPrefetch::Wait() {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return !_started || _done; });
}

ArtRasterJob* ArtPrefetch::Find(std::uint64_t contentHash, int width, int height) {
    for (ArtRasterJob& job : _jobs) {
        if (job.contentHash == contentHash && job.width == width && job.height == height) {
            return &job;
        }
    }
    return nullptr;
}

std::optional<ArtRasterJob> ArtPrefetch::Take(std::uint64_t contentHash, int width, int height) {
    std::unique_lock lock(_mutex);
    ArtRasterJob* job = _started ? Find(contentHash, width, height) : nullptr;
    if (job == nullptr) {
        return std::nullopt;
    }
    _finished.wait(lock, [this] { return _done; });
    if (!job->ok) {
        return std::nullopt;  // failed, or taken already: the art cache makes it and says what went wrong
    }
    ArtRasterJob taken = std::move(*job);
    job->ok = false;
    taken.svg = nullptr;
    return taken;
}

}  // namespace Engine::Sdl
