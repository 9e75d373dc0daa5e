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

// The surface's pixels as packed ARGB rows; false when it cannot be converted.
bool ToArgb(SDL_Surface* surface, ArgbImage& image) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        return false;
    }
    image.width = argb->w;
    image.height = argb->h;
    image.pixels.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        std::memcpy(
            &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w)],
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
            static_cast<std::size_t>(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// Rasterises SVG text; width and height 0 give the size it was authored at. SDL_image leaves the stream open.
SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (stream == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface =
        width > 0 || height > 0 ? IMG_LoadSizedSVG_RW(stream, width, height) : IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    return surface;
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

void ArtCache::RunJob(Job& job) const {
    const std::uint64_t hash = job.art->contentHash;
    ArtDiskCache::ReadResult cached = _disk.Read(hash, job.width, job.height);
    if (cached.status == ArtDiskCache::ReadStatus::Hit) {
        job.image = std::move(cached.image);
        job.ok = true;
        job.fromDisk = true;
        return;
    }
    job.cacheProblem = std::move(cached.problem);
    SDL_Surface* surface = RasteriseSvg(job.art->svg, job.width, job.height);
    job.ok = surface != nullptr && ToArgb(surface, job.image);
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
    if (!job.ok) {
        job.error = SDL_GetError();
        return;
    }
    if (_disk.Enabled()) {
        _disk.Write(hash, job.width, job.height, job.image, &job.cacheWriteError);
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
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            RunJob(jobs[index]);
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto helpers = static_cast<unsigned>(std::min<std::size_t>({jobs.size(), cores, MaxWorkers})) - 1;
    {
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < helpers; ++i) {
            workers.emplace_back(work);
        }
        work();
    }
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
            Job job(&art, &sprite, bucketWidth, bucketHeight);
            RunJob(job);
            return FinishJob(job);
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
