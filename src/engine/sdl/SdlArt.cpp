#include "engine/sdl/SdlArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"

namespace Engine::Sdl {

namespace {

constexpr int MaxRasterSize = 4096;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height,
                         const std::vector<std::uint32_t>& pixels) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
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

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path artRoot)
    : _renderer(renderer), _root(std::move(artRoot)) {
    const std::uint32_t magenta = 0xFFFF00FF;
    const std::uint32_t black = 0xFF000000;
    std::vector<std::uint32_t> checker(16);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            checker[static_cast<std::size_t>(y * 4 + x)] = ((x + y) % 2 == 0) ? magenta : black;
        }
    }
    _placeholder = MakeTexture(_renderer, 4, 4, checker);
    _white = MakeTexture(_renderer, 1, 1, {0xFFFFFFFF});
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

SDL_Texture* ArtCache::Rasterise(Art& art, const std::string& sprite, int width, int height) {
    for (Sized& sized : art.sizes) {
        if (sized.width == width && sized.height == height) {
            sized.lastUsed = _frame;
            return sized.texture;
        }
    }
    SDL_Surface* surface = RasteriseSvg(art.svg, width, height);
    SDL_Texture* texture = nullptr;
    if (surface != nullptr) {
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
    }
    if (texture == nullptr) {
        Log::Warning(Log::Cat("Art: cannot rasterise image \"", sprite, "\" at ", width, "x", height, ": ",
                              SDL_GetError()));
        art.source = Art::Source::Missing;
        return _placeholder;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++_rasterised;
    art.sizes.push_back({width, height, texture, _frame});
    return texture;
}

SDL_Texture* ArtCache::Get(const std::string& sprite, int width, int height) {
    if (sprite.empty()) {
        return _white;
    }
    Art& art = Find(sprite);
    switch (art.source) {
        case Art::Source::Png:
            return art.png;
        case Art::Source::Svg:
            return Rasterise(art, sprite, BucketSize(width), BucketSize(height));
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
