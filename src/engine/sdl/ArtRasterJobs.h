#pragma once
// Making sizes of SVG art in batches, on up to eight threads: each size is read back from the disk cache when
// an earlier run left it there, else rasterised (a large size in bands of rows, so one image is not left to
// one thread) and written to the cache. Runs on any thread; it makes no textures.

#include <cstdint>
#include <span>
#include <string>

#include "engine/sdl/ArtDiskCache.h"

namespace Engine::Sdl {

// One size of one SVG to make, and how it went.
struct ArtRasterJob {
    const std::string* svg = nullptr;  // the file's bytes
    std::uint64_t contentHash = 0;     // StableHash of them (the disk cache's key)
    int width = 0;
    int height = 0;

    ArgbImage image;
    bool ok = false;
    bool fromDisk = false;
    std::string error;         // why it could not be rasterised
    std::string cacheProblem;  // a damaged cache file that was replaced
    std::string cacheWriteError;
};

void RunArtRasterJobs(std::span<ArtRasterJob> jobs, const ArtDiskCache& disk);

}  // namespace Engine::Sdl
