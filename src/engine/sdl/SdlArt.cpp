/*
 * Loads sprites by name and hands out textures suited to the requested draw size. Find loads an
 * entry on first use; a PNG has one texture, an SVG one per bucketed size. Get and Prepare both
 * send missing SVG sizes through jobs: the prefetch is asked first, the rest run as a batch, and
 * FinishJob stores each result on the calling thread. A failure sets the entry's source to
 * Missing, so later draws get the checker without another attempt. Lookups stamp sizes with the
 * frame counter that EndFrame uses to age them.
 */
#include "engine/sdl/SdlArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "engine/sdl/ArtPrefetch.h"
#include "engine/sdl/ArtRasterJobs.h"
#include "engine/sdl/SvgRaster.h"
#include "engine/sdl/SvgSize.h"

namespace Engine::Sdl {

namespace {

// Limit for each side of a rasterised size; at 4 bytes a pixel, 4096 × 4096 already takes 64 MiB.
constexpr int MaxRasterSize = 4096;

// Expects width × height ARGB values in rows without padding, as the pitch of width * 4 says. The
// caller owns the result, which is null when SDL cannot create the texture.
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

}  // namespace

// One size of one SVG to make for the art of a sprite.
struct ArtCache::Job {
    Job(Art* forArt, const std::string* name, int width, int height) : art(forArt), sprite(name) {
        // Borrowed from the Art inside the cache's map. An unordered_map keeps its elements in
        // place as it grows, so loading more sprites during Prepare leaves this pointer valid.
        raster.svg = &forArt->svg;
        raster.contentHash = forArt->contentHash;
        raster.width = width;
        raster.height = height;
    }

    Art* art = nullptr;
    const std::string* sprite = nullptr;
    ArtRasterJob raster;
    bool prefetched = false;
};

bool IsSafeSpriteName(const std::string& sprite) {
    if (sprite.empty() || sprite.front() == '/' || sprite.find('\\') != std::string::npos ||
        sprite.find('\0') != std::string::npos || sprite.find(':') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= lets a trailing slash be seen as an empty last part: for "ui/" the second pass starts
    // at 3, the string's size, and rejects the name.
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

// Finds the power of two at or above the size and rounds up to an eighth of it, but at least 4.
// For 100 the octave is 128 and the step 16, giving (100 + 15) / 16 * 16 = 112. Sizes of 1 or less
// give 1, and anything above MaxRasterSize gives MaxRasterSize.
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
    : _root(std::move(artRoot)), _disk(std::move(cacheFolder)) {
    if (renderer != nullptr) {
        SetRenderer(renderer);
    }
}

void ArtCache::SetRenderer(SDL_Renderer* renderer) {
    // The first renderer stays for the cache's lifetime, since textures belong to the renderer
    // that made them.
    if (_renderer != nullptr || renderer == nullptr) {
        return;
    }
    _renderer = renderer;
    const std::uint32_t magenta = 0xFFFF00FF;
    const std::uint32_t black = 0xFF000000;
    std::vector<std::uint32_t> checker(16);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            checker[static_cast<std::size_t>(y * 4 + x)] = ((x + y) % 2 == 0) ? magenta : black;
        }
    }
    // Nearest scaling keeps the squares sharp when the checker is stretched over a large
    // rectangle.
    _placeholder = MakeTexture(_renderer, 4, 4, checker, SDL_ScaleModeNearest);
    _white = MakeTexture(_renderer, 1, 1, {0xFFFFFFFF}, SDL_ScaleModeNearest);
}

// The renderer must still exist here, as SDL destroys its textures with it.
ArtCache::~ArtCache() {
    for (auto& [name, art] : _art) {
        for (Sized& sized : art.sizes) {
            if (sized.texture != nullptr) {
                SDL_DestroyTexture(sized.texture);
            }
        }
        if (art.png != nullptr) {
            SDL_DestroyTexture(art.png);
        }
        // Still set when a PNG was loaded but never drawn, because Get frees the surface when it
        // makes the texture.
        if (art.pngSurface != nullptr) {
            SDL_FreeSurface(art.pngSurface);
        }
    }
    if (_renderer != nullptr) {
        SDL_DestroyTexture(_placeholder);
        SDL_DestroyTexture(_white);
    }
}

// The SVG wins when both files exist; the PNG is tried only if the SVG is absent or cannot be
// opened, not when its content is bad. Each failure path returns an entry whose source is Missing
// and whose aspect is 1.
ArtCache::Art ArtCache::Load(const std::string& sprite) {
    Art art;
    if (!IsSafeSpriteName(sprite)) {
        Log::Warning(Log::Cat("Art: bad sprite name \"", sprite,
                              "\" (a relative path inside content/art is expected)"));
        return art;
    }
    const std::filesystem::path svgPath = _root / (sprite + ".svg");
    const std::filesystem::path pngPath = _root / (sprite + ".png");
    // With an error code, is_regular_file reports a file system error as false instead of
    // throwing, so it counts as a missing image.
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
        // A Missing entry is not rasterised, so its text need not stay in memory.
        art.svg.clear();
        return art;
    }
    if (std::filesystem::is_regular_file(pngPath, error)) {
        // Its texture is made when first drawn (there may be no renderer yet).
        art.pngSurface = IMG_Load(pngPath.string().c_str());
        if (art.pngSurface != nullptr) {
            const int width = art.pngSurface->w;
            const int height = art.pngSurface->h;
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

// Failed loads are stored as well, so each name reads the disk and logs its warning once. The
// reference stays valid while other sprites are added.
ArtCache::Art& ArtCache::Find(const std::string& sprite) {
    auto found = _art.find(sprite);
    if (found == _art.end()) {
        found = _art.emplace(sprite, Load(sprite)).first;
    }
    return found->second;
}

// Expects sizes already passed through BucketSize. Finding a size counts as using it, so Prepare
// keeps it alive as Get does. The pointer holds only until art.sizes next changes.
ArtCache::Sized* ArtCache::FindSized(Art& art, int width, int height) {
    for (Sized& sized : art.sizes) {
        if (sized.width == width && sized.height == height) {
            sized.lastUsed = _frame;
            return &sized;
        }
    }
    return nullptr;
}

void ArtCache::FinishJob(Job& job) {
    ArtRasterJob& made = job.raster;
    if (!made.cacheProblem.empty()) {
        Log::Info(Log::Cat("Art: cache file ",
                           _disk.FileFor(made.contentHash, made.width, made.height).string(), " was ",
                           made.cacheProblem, "; it is made again"));
    }
    // Reported once per cache, since a folder that cannot be written would fail for size after
    // size.
    if (!made.cacheWriteError.empty() && !_reportedCacheWriteFailure) {
        _reportedCacheWriteFailure = true;
        Log::Warning(Log::Cat("Art: cannot keep rasterised art in ", _disk.Folder().string(), " (",
                              made.cacheWriteError, "); it is rasterised again at each start"));
    }
    if (!made.ok) {
        Log::Warning(Log::Cat("Art: cannot rasterise image \"", *job.sprite, "\" at ", made.width, "x",
                              made.height, ": ", made.error));
        // One failed size retires the whole sprite: Get then returns the checker even for sizes
        // made earlier.
        job.art->source = Art::Source::Missing;
        return;
    }
    // Each finished job raises exactly one counter, and the prefetch takes precedence over the
    // disk flag.
    ++(job.prefetched ? _prefetched : made.fromDisk ? _diskHits : _rasterised);
    Sized sized{made.width, made.height, nullptr, std::move(made.image), _frame};
    if (_renderer != nullptr) {
        sized.texture = TextureOf(*job.art, sized, *job.sprite);
        // TextureOf has already marked the art Missing, so the size is not kept.
        if (sized.texture == _placeholder) {
            return;
        }
    }
    job.art->sizes.push_back(std::move(sized));
}

SDL_Texture* ArtCache::TextureOf(Art& art, Sized& sized, const std::string& sprite) {
    if (sized.texture != nullptr) {
        return sized.texture;
    }
    sized.texture = MakeTexture(_renderer, sized.pixels.width, sized.pixels.height, sized.pixels.pixels,
                                SDL_ScaleModeLinear);
    // SDL_UpdateTexture has copied the pixels, so the memory is released; from here on the texture
    // is the only copy.
    sized.pixels = {};
    if (sized.texture == nullptr) {
        Log::Warning(Log::Cat("Art: cannot rasterise image \"", sprite, "\" at ", sized.width, "x",
                              sized.height, ": ", SDL_GetError()));
        art.source = Art::Source::Missing;
        return _placeholder;
    }
    return sized.texture;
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
        // Requests that round to the same bucket share a job: widths 97 and 112 both become 112.
        // Without this check the size would be made and stored twice.
        const bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) {
            return job.art == &art && job.raster.width == width && job.raster.height == height;
        });
        if (!queued && FindSized(art, width, height) == nullptr) {
            jobs.emplace_back(&art, request.sprite, width, height);
        }
    }
    if (jobs.empty()) {
        return;
    }
    // What the start's prefetch made is taken as it is; the rest is made now, together.
    std::vector<ArtRasterJob> toMake;
    for (Job& job : jobs) {
        std::optional<ArtRasterJob> made =
            _prefetch ? _prefetch->Take(job.raster.contentHash, job.raster.width, job.raster.height)
                      : std::nullopt;
        if (made) {
            // Points the job at this cache's own text, which outlives it.
            made->svg = &job.art->svg;
            job.raster = std::move(*made);
            job.prefetched = true;
        } else {
            toMake.push_back(std::move(job.raster));
        }
    }
    RunArtRasterJobs(toMake, _disk);
    // Results are matched by position, so RunArtRasterJobs must leave the entries of toMake in
    // their places.
    auto next = toMake.begin();
    for (Job& job : jobs) {
        if (!job.prefetched) {  // moved into toMake, in order
            job.raster = std::move(*next++);
        }
        FinishJob(job);
    }
}

// The texture belongs to the cache and may be destroyed by a later EndFrame, so ask again each
// frame rather than keep it.
SDL_Texture* ArtCache::Get(const std::string& sprite, int width, int height) {
    if (sprite.empty()) {
        return _white;
    }
    Art& art = Find(sprite);
    switch (art.source) {
        case Art::Source::Png:
            if (art.png == nullptr && art.pngSurface != nullptr) {
                art.png = SDL_CreateTextureFromSurface(_renderer, art.pngSurface);
                // Freed whether or not the texture was made; a failure marks the art Missing, so
                // the surface is not needed again.
                SDL_FreeSurface(art.pngSurface);
                art.pngSurface = nullptr;
                if (art.png == nullptr) {
                    Log::Warning(Log::Cat("Art: cannot read image \"", sprite, "\": ", SDL_GetError()));
                    art.source = Art::Source::Missing;
                    return _placeholder;
                }
                SDL_SetTextureBlendMode(art.png, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(art.png, SDL_ScaleModeLinear);
            }
            return art.png;
        case Art::Source::Svg: {
            const int bucketWidth = BucketSize(width);
            const int bucketHeight = BucketSize(height);
            Sized* sized = FindSized(art, bucketWidth, bucketHeight);
            if (sized == nullptr) {
                // A size no Prepare covered is made here as a batch of one, and the caller waits
                // for it.
                const ArtRequest request{&sprite, width, height};
                Prepare(std::span<const ArtRequest>(&request, 1));
                // Looked up again because adding a size can move the vector's elements, and finds
                // nothing if the job failed.
                sized = FindSized(art, bucketWidth, bucketHeight);
            }
            SDL_Texture* texture = sized != nullptr ? TextureOf(art, *sized, sprite) : _placeholder;
            if (texture == _placeholder) {
                // The art is Missing by now, so sizes still waiting for a texture will not be
                // drawn.
                std::erase_if(art.sizes, [](const Sized& kept) { return kept.texture == nullptr; });
            }
            return texture;
        }
        case Art::Source::Missing:
            break;
    }
    return _placeholder;
}

// May load the sprite from disk on first use, but needs no renderer.
float ArtCache::Aspect(const std::string& sprite) {
    if (sprite.empty()) {
        return 1.0f;
    }
    return Find(sprite).aspect;
}

// An empty name is not missing, because Get draws it as plain white.
bool ArtCache::IsMissing(const std::string& sprite) {
    return !sprite.empty() && Find(sprite).source == Art::Source::Missing;
}

void ArtCache::EndFrame(int keepFrames) {
    // At least 1, because a negative count would become a huge unsigned number and stop all
    // dropping.
    const std::uint64_t keep = static_cast<std::uint64_t>(std::max(1, keepFrames));
    if (_frame > keep) {
        _prefetch.reset();  // the start is long over: what it made and nobody took is not needed
    }
    // Sweeping on every 60th frame keeps the cost low but lets sizes outlive the limit a little.
    // With 600, a size last used in frame 60 survives the sweep at 660, as 600 is not above 600,
    // and goes at 720. PNG textures are not swept; they stay until the cache is destroyed.
    if (_frame % 60 == 0) {
        for (auto& [name, art] : _art) {
            std::erase_if(art.sizes, [&](const Sized& sized) {
                if (_frame - sized.lastUsed > keep) {
                    if (sized.texture != nullptr) {
                        SDL_DestroyTexture(sized.texture);
                    }
                    return true;
                }
                return false;
            });
        }
    }
    ++_frame;
}

}  // namespace Engine::Sdl
