#include "engine/sdl/SdlArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "engine/Log.h"
#include "engine/sdl/SvgRaster.h"
#include "engine/sdl/SvgSize.h"

namespace Engine::Sdl {

namespace {

constexpr int MaxRasterSize = 4096;
// Worker threads for one batch of rasterisations; more buy little against the renderer's own threads.
constexpr unsigned MaxWorkers = 8;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height,
                         const std::vector<std::uint32_t>& pixels, SDL_ScaleMode scale) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, scale);
    return texture;
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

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
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < helpers; ++i) {
        workers.emplace_back(run);
    }
    run();
#endif
}

}  // namespace

// One size of one SVG to make, and how it went.
struct ArtCache::Job {
    Job(Art* forArt, const std::string* name, int w, int h)
        : art(forArt), sprite(name), width(w), height(h) {}

    Art* art = nullptr;
    const std::string* sprite = nullptr;
    int width = 0;
    int height = 0;
    ArgbImage image;
    bool ok = false;
    bool fromDisk = false;
    std::string error;         // why it could not be rasterised
    std::string cacheProblem;  // a damaged cache file that was replaced
    std::string cacheWriteError;
};

bool IsSafeSpriteName(const std::string& sprite) {
    if (sprite.empty() || sprite.front() == '/' || sprite.find('\\') != std::string::npos ||
        sprite.find('\0') != std::string::npos || sprite.find(':') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= sprite.size()) {
        const std::size_t end = std::min(sprite.find('/', start), sprite.size());
        const std::string_view part(sprite.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

int ArtCache::BucketSize(int pixels) {
    if (pixels <= 1) {
        return 1;
    }
    pixels = std::min(pixels, MaxRasterSize);
    int octave = 1;
    while (octave < pixels) {
        octave <<= 1;
    }
    const int step = std::max(4, octave / 8);
    return std::min(MaxRasterSize, (pixels + step - 1) / step * step);
}

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path artRoot, std::filesystem::path cacheFolder)
    : _renderer(renderer), _root(std::move(artRoot)), _disk(std::move(cacheFolder)) {
    const std::uint32_t magenta = 0xFFFF00FF;
    const std::uint32_t black = 0xFF000000;
    std::vector<std::uint32_t> checker(16);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            checker[static_cast<std::size_t>(y * 4 + x)] = ((x + y) % 2 == 0) ? magenta : black;
        }
    }
    _placeholder = MakeTexture(_renderer, 4, 4, checker, SDL_ScaleModeNearest);
    _white = MakeTexture(_renderer, 1, 1, {0xFFFFFFFF}, SDL_ScaleModeNearest);
}

ArtCache::~ArtCache() {
    for (auto& [name, art] : _art) {
        for (Sized& sized : art.sizes) {
            SDL_DestroyTexture(sized.texture);
        }
        if (art.png != nullptr) {
            SDL_DestroyTexture(art.png);
        }
    }
    SDL_DestroyTexture(_placeholder);
    SDL_DestroyTexture(_white);
}

ArtCache::Art ArtCache::Load(const std::string& sprite) {
    Art art;
    if (!IsSafeSpriteName(sprite)) {
        Log::Warning(Log::Cat("Art: bad sprite name \"", sprite,
                              "\" (a relative path inside content/art is expected)"));
        return art;
    }
    const std::filesystem::path svgPath = _root / (sprite + ".svg");
    const std::filesystem::path pngPath = _root / (sprite + ".png");
    std::error_code error;
    if (std::filesystem::is_regular_file(svgPath, error) && ReadFile(svgPath, art.svg)) {
        art.contentHash = StableHash(art.svg);
        if (const std::optional<SvgSize> size = ReadSvgSize(art.svg)) {
            art.source = Art::Source::Svg;
            art.aspect = size->width / size->height;
            return art;
        }
        // No size in the root element: only the rasteriser can tell (and whether the file is an SVG at all).
        SDL_Surface* natural = RasteriseSvg(art.svg, 0, 0);
        if (natural != nullptr && natural->w > 0 && natural->h > 0) {
            art.source = Art::Source::Svg;
            art.aspect = static_cast<float>(natural->w) / static_cast<float>(natural->h);
            SDL_FreeSurface(natural);
            return art;
        }
        if (natural != nullptr) {
            SDL_FreeSurface(natural);
        }
        Log::Warning(
            Log::Cat("Art: cannot read image \"", sprite, "\" (", svgPath.string(), "): ", IMG_GetError()));
        art.svg.clear();
        return art;
    }
    if (std::filesystem::is_regular_file(pngPath, error)) {
        art.png = IMG_LoadTexture(_renderer, pngPath.string().c_str());
        if (art.png != nullptr) {
            int width = 0;
            int height = 0;
            SDL_QueryTexture(art.png, nullptr, nullptr, &width, &height);
            SDL_SetTextureBlendMode(art.png, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(art.png, SDL_ScaleModeLinear);
            art.source = Art::Source::Png;
            art.aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
            return art;
        }
        Log::Warning(
            Log::Cat("Art: cannot read image \"", sprite, "\" (", pngPath.string(), "): ", IMG_GetError()));
        return art;
    }
    Log::Warning(Log::Cat("Art: missing image \"", sprite, "\" (no ", svgPath.string(), " or .png)"));
    return art;
}

ArtCache::Art& ArtCache::Find(const std::string& sprite) {
    auto found = _art.find(sprite);
    if (found == _art.end()) {
        found = _art.emplace(sprite, Load(sprite)).first;
    }
    return found->second;
}

ArtCache::Sized* ArtCache::FindSized(Art& art, int width, int height) {
    for (Sized& sized : art.sizes) {
        if (sized.width == width && sized.height == height) {
            sized.lastUsed = _frame;
            return &sized;
        }
    }
    return nullptr;
}

void ArtCache::ReadCached(Job& job) const {
    ArtDiskCache::ReadResult cached = _disk.Read(job.art->contentHash, job.width, job.height);
    if (cached.status == ArtDiskCache::ReadStatus::Hit) {
        job.image = std::move(cached.image);
        job.ok = true;
        job.fromDisk = true;
        return;
    }
    job.cacheProblem = std::move(cached.problem);
}

void ArtCache::WriteCached(Job& job) const {
    if (job.ok && !job.fromDisk && _disk.Enabled()) {
        _disk.Write(job.art->contentHash, job.width, job.height, job.image, &job.cacheWriteError);
    }
}

SDL_Texture* ArtCache::FinishJob(Job& job) {
    if (!job.cacheProblem.empty()) {
        Log::Info(Log::Cat("Art: cache file ",
                           _disk.FileFor(job.art->contentHash, job.width, job.height).string(), " was ",
                           job.cacheProblem, "; it is made again"));
    }
    if (!job.cacheWriteError.empty() && !_reportedCacheWriteFailure) {
        _reportedCacheWriteFailure = true;
        Log::Warning(Log::Cat("Art: cannot keep rasterised art in ", _disk.Folder().string(), " (",
                              job.cacheWriteError, "); it is rasterised again at each start"));
    }
    SDL_Texture* texture = job.ok ? MakeTexture(_renderer, job.image.width, job.image.height,
                                                job.image.pixels, SDL_ScaleModeLinear)
                                  : nullptr;
    if (texture == nullptr) {
        Log::Warning(Log::Cat("Art: cannot rasterise image \"", *job.sprite, "\" at ", job.width, "x",
                              job.height, ": ", job.ok ? SDL_GetError() : job.error));
        job.art->source = Art::Source::Missing;
        return _placeholder;
    }
    ++(job.fromDisk ? _diskHits : _rasterised);
    job.art->sizes.push_back({job.width, job.height, texture, _frame});
    return texture;
}

void ArtCache::Prepare(std::span<const ArtRequest> requests) {
    std::vector<Job> jobs;
    for (const ArtRequest& request : requests) {
        if (request.sprite == nullptr || request.sprite->empty()) {
            continue;
        }
        Art& art = Find(*request.sprite);
        if (art.source != Art::Source::Svg) {
            continue;
        }
        const int width = BucketSize(request.width);
        const int height = BucketSize(request.height);
        const bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) {
            return job.art == &art && job.width == width && job.height == height;
        });
        if (!queued && FindSized(art, width, height) == nullptr) {
            jobs.emplace_back(&art, request.sprite, width, height);
        }
    }
    if (jobs.empty()) {
        return;
    }
    ForEachInParallel(jobs.size(), [&](std::size_t index) { ReadCached(jobs[index]); });

    // What the disk did not have is rasterised: a large image in bands, so it is not left to one thread.
    struct Piece {
        Job* job = nullptr;
        std::optional<SvgBandPlan> plan;  // nothing: the whole image at once
        int top = 0;
        int bottom = 0;
        bool ok = false;
        std::string error;
    };
    std::vector<Piece> pieces;
    for (Job& job : jobs) {
        if (job.ok) {
            continue;
        }
        job.ok = true;  // until one of its pieces fails
        const std::size_t requested =
            static_cast<std::size_t>(job.width) * static_cast<std::size_t>(job.height);
        std::optional<SvgBandPlan> plan;
        if (requested > BandPixels) {
            plan = PlanSvgBands(job.art->svg, job.width, job.height);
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
    ForEachInParallel(pieces.size(), [&](std::size_t index) {
        Piece& piece = pieces[index];
        if (piece.plan) {
            piece.ok =
                RasteriseSvgRows(piece.job->art->svg, *piece.plan, piece.top, piece.bottom, piece.job->image);
        } else {
            SDL_Surface* surface = RasteriseSvg(piece.job->art->svg, piece.job->width, piece.job->height);
            piece.ok = surface != nullptr && ToArgb(surface, piece.job->image);
            if (surface != nullptr) {
                SDL_FreeSurface(surface);
            }
        }
        if (!piece.ok) {
            piece.error = SDL_GetError();
        }
    });
    for (const Piece& piece : pieces) {
        if (!piece.ok && piece.job->ok) {
            piece.job->ok = false;
            piece.job->error = piece.error;
        }
    }
    ForEachInParallel(jobs.size(), [&](std::size_t index) { WriteCached(jobs[index]); });
    for (Job& job : jobs) {
        FinishJob(job);
    }
}

SDL_Texture* ArtCache::Get(const std::string& sprite, int width, int height) {
    if (sprite.empty()) {
        return _white;
    }
    Art& art = Find(sprite);
    switch (art.source) {
        case Art::Source::Png:
            return art.png;
        case Art::Source::Svg: {
            const int bucketWidth = BucketSize(width);
            const int bucketHeight = BucketSize(height);
            if (Sized* sized = FindSized(art, bucketWidth, bucketHeight)) {
                return sized->texture;
            }
            const ArtRequest request{&sprite, width, height};
            Prepare(std::span<const ArtRequest>(&request, 1));
            Sized* made = FindSized(art, bucketWidth, bucketHeight);
            return made != nullptr ? made->texture : _placeholder;
        }
        case Art::Source::Missing:
            break;
    }
    return _placeholder;
}

float ArtCache::Aspect(const std::string& sprite) {
    if (sprite.empty()) {
        return 1.0f;
    }
    return Find(sprite).aspect;
}

bool ArtCache::IsMissing(const std::string& sprite) {
    return !sprite.empty() && Find(sprite).source == Art::Source::Missing;
}

void ArtCache::EndFrame(int keepFrames) {
    const std::uint64_t keep = static_cast<std::uint64_t>(std::max(1, keepFrames));
    if (_frame % 60 == 0) {
        for (auto& [name, art] : _art) {
            std::erase_if(art.sizes, [&](const Sized& sized) {
                if (_frame - sized.lastUsed > keep) {
                    SDL_DestroyTexture(sized.texture);
                    return true;
                }
                return false;
            });
        }
    }
    ++_frame;
}

}  // namespace Engine::Sdl
