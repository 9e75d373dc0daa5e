#include "engine/sdl/ArtRasterJobs.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "engine/sdl/SdlThreads.h"
#include "engine/sdl/SvgRaster.h"

namespace Engine::Sdl {

namespace {

// Worker threads for one batch of rasterisations; more buy little against the renderer's own threads.
constexpr unsigned MaxWorkers = 8;
// Images with more pixels than this are rasterised in bands of about this many pixels, each on any worker.
constexpr std::size_t BandPixels = 256 * 1024;
constexpr std::size_t MaxBands = 16;

// Calls work(i) for every i below count, spread over up to MaxWorkers threads (the caller's among them).
template <typename Work>
void ForEachInParallel(std::size_t count, const Work& work) {
    if (count == 0) {
        return;
    }
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
#ifdef __EMSCRIPTEN__
    // The browser build has one thread.
    run();
#else
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto helpers = static_cast<unsigned>(std::min<std::size_t>({count, cores, MaxWorkers})) - 1;
    PrepareSdlForThreads();
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < helpers; ++i) {
        workers.emplace_back(run);
    }
    run();
#endif
}

void ReadCached(ArtRasterJob& job, const ArtDiskCache& disk) {
    ArtDiskCache::ReadResult cached = disk.Read(job.contentHash, job.width, job.height);
    if (cached.status == ArtDiskCache::ReadStatus::Hit) {
        job.image = std::move(cached.image);
        job.ok = true;
        job.fromDisk = true;
        return;
    }
    job.cacheProblem = std::move(cached.problem);
}

void WriteCached(ArtRasterJob& job, const ArtDiskCache& disk) {
    if (job.ok && !job.fromDisk && disk.Enabled()) {
        disk.Write(job.contentHash, job.width, job.height, job.image, &job.cacheWriteError);
    }
}

// A piece of one job's rasterisation: the whole image, or a band of its rows.
struct Piece {
    ArtRasterJob* job = nullptr;
    std::optional<SvgBandPlan> plan;  // nothing: the whole image at once
    int top = 0;
    int bottom = 0;
    bool ok = false;
    std::string error;
};

// The pieces of every job the disk did not have; a large image in bands.
std::vector<Piece> PlanPieces(std::span<ArtRasterJob> jobs) {
    std::vector<Piece> pieces;
    for (ArtRasterJob& job : jobs) {
        if (job.ok) {
            continue;
        }
        job.ok = true;  // until one of its pieces fails
        const std::size_t requested =
            static_cast<std::size_t>(job.width) * static_cast<std::size_t>(job.height);
        std::optional<SvgBandPlan> plan;
        if (requested > BandPixels) {
            plan = PlanSvgBands(*job.svg, job.width, job.height);
        }
        if (!plan) {
            pieces.push_back({&job, std::nullopt, 0, 0, false, {}});
            continue;
        }
        const std::size_t pixels =
            static_cast<std::size_t>(plan->width) * static_cast<std::size_t>(plan->height);
        const std::size_t bands =
            std::clamp<std::size_t>((pixels + BandPixels - 1) / BandPixels, 1, MaxBands);
        const int rows = static_cast<int>((static_cast<std::size_t>(plan->height) + bands - 1) / bands);
        job.image.width = plan->width;
        job.image.height = plan->height;
        job.image.pixels.assign(pixels, 0);
        for (int top = 0; top < plan->height; top += rows) {
            pieces.push_back({&job, plan, top, std::min(top + rows, plan->height), false, {}});
        }
    }
    return pieces;
}

void Rasterise(Piece& piece) {
    ArtRasterJob& job = *piece.job;
    if (piece.plan) {
        piece.ok = RasteriseSvgRows(*job.svg, *piece.plan, piece.top, piece.bottom, job.image);
    } else {
        SDL_Surface* surface = RasteriseSvg(*job.svg, job.width, job.height);
        piece.ok = surface != nullptr && ToArgb(surface, job.image);
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
    if (!piece.ok) {
        piece.error = SDL_GetError();
    }
}

}  // namespace

void RunArtRasterJobs(std::span<ArtRasterJob> jobs, const ArtDiskCache& disk) {
    ForEachInParallel(jobs.size(), [&](std::size_t index) { ReadCached(jobs[index], disk); });
    std::vector<Piece> pieces = PlanPieces(jobs);
    ForEachInParallel(pieces.size(), [&](std::size_t index) { Rasterise(pieces[index]); });
    for (const Piece& piece : pieces) {
        if (!piece.ok && piece.job->ok) {
            piece.job->ok = false;
            piece.job->error = piece.error;
        }
    }
    ForEachInParallel(jobs.size(), [&](std::size_t index) { WriteCached(jobs[index], disk); });
}

}  // namespace Engine::Sdl
