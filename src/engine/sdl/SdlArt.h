#pragma once
// Art as textures: content/art/<name>.svg rasterised by SDL_image at the pixel size it is drawn at (sizes are
// rounded up to a few steps per octave, so a tweened scale does not rasterise every frame), or
// content/art/<name>.png loaded once. A missing or unreadable image becomes a magenta/black checker, reported
// once.
//
// An SVG's aspect ratio comes from its root element, so learning it costs no rasterisation. Prepare takes
// every image a frame is about to draw and rasterises the missing sizes on worker threads (textures are then
// made on the calling thread, the renderer's); with a disk cache, sizes rasterised by an earlier run are read
// back. Sizes a prefetch made while the window opened are taken from it.
//
// The cache may be made before its renderer exists (the window's opens slowly): Prepare then makes the
// images and keeps their pixels, and their textures are made once SetRenderer has given it one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/ArtDiskCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Engine::Sdl {

class ArtPrefetch;

// One image at about this many pixels (the sizes Get is asked for).
struct ArtRequest {
    const std::string* sprite = nullptr;
    int width = 0;
    int height = 0;
};

class ArtCache {
public:
    // An empty cache folder: rasterised sizes are kept in memory only. A null renderer: none yet.
    ArtCache(SDL_Renderer* renderer, std::filesystem::path artRoot, std::filesystem::path cacheFolder = {});
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;
    ~ArtCache();

    // Once, when the cache was made without one.
    void SetRenderer(SDL_Renderer* renderer);
    bool HasRenderer() const { return _renderer != nullptr; }

    // The texture to draw the sprite into a rectangle of about width × height pixels. An empty name is a
    // plain white texture (an image without a sprite is a tinted rectangle). Never null (needs the renderer).
    SDL_Texture* Get(const std::string& sprite, int width, int height);
    // Makes the textures of all these requests at once, rasterising what is missing in parallel, so the Gets
    // of the frame that follows find them ready.
    void Prepare(std::span<const ArtRequest> requests);
    // Width / height of the art as authored; 1 for a missing image.
    float Aspect(const std::string& sprite);
    bool IsMissing(const std::string& sprite);
    SDL_Texture* Placeholder() const { return _placeholder; }
    // Sizes the start's prefetch made are taken from it rather than made again (it is dropped once the start
    // is long over).
    void SetPrefetch(std::shared_ptr<ArtPrefetch> prefetch) { _prefetch = std::move(prefetch); }

    // Drops rasterised sizes not drawn for this many frames (call once per frame).
    void EndFrame(int keepFrames = 600);

    // The pixel size a request is rounded up to: exact in steps of 4 up to 32, then eight steps per octave.
    static int BucketSize(int pixels);

    // Sizes made by rasterising, sizes read back from the disk cache, and sizes taken from the prefetch.
    int RasterisedCount() const { return _rasterised; }
    int DiskCacheHits() const { return _diskHits; }
    int PrefetchedCount() const { return _prefetched; }
    const std::filesystem::path& Root() const { return _root; }

private:
    struct Sized {
        int width = 0;
        int height = 0;
        SDL_Texture* texture = nullptr;  // null until there is a renderer
        ArgbImage pixels;                // until then, what the texture is made of
        std::uint64_t lastUsed = 0;
    };
    struct Art {
        enum class Source { Svg, Png, Missing };
        Source source = Source::Missing;
        std::string svg;  // the file's bytes, parsed again for each size
        std::uint64_t contentHash = 0;
        SDL_Texture* png = nullptr;
        SDL_Surface* pngSurface = nullptr;  // until there is a renderer
        float aspect = 1.0f;
        std::vector<Sized> sizes;
    };

    struct Job;

    Art& Find(const std::string& sprite);
    Art Load(const std::string& sprite);
    Sized* FindSized(Art& art, int width, int height);
    // Keeps the size a finished job made (its texture when there is a renderer; nothing when it failed).
    void FinishJob(Job& job);
    // The texture of a size made before there was a renderer (the placeholder when it cannot be made).
    SDL_Texture* TextureOf(Art& art, Sized& sized, const std::string& sprite);

    SDL_Renderer* _renderer = nullptr;
    std::filesystem::path _root;
    ArtDiskCache _disk;
    std::shared_ptr<ArtPrefetch> _prefetch;
    std::unordered_map<std::string, Art> _art;
    SDL_Texture* _placeholder = nullptr;
    SDL_Texture* _white = nullptr;
    std::uint64_t _frame = 1;
    int _rasterised = 0;
    int _diskHits = 0;
    int _prefetched = 0;
    bool _reportedCacheWriteFailure = false;
};

// True when a sprite name stays inside the art folder: relative, no "..", no backslashes or empty parts.
bool IsSafeSpriteName(const std::string& sprite);

}  // namespace Engine::Sdl
