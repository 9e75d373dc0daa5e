/*
 * Finds or builds a desaturated twin of an SDL texture. Of turns the sprite, address and size into
 * a key and calls Make only on a miss, stamping the entry with the current frame number. EndFrame
 * compares those stamps with the counter to evict, then advances it. Make borrows the renderer's
 * target and the source texture's blend and tint state, and puts them back once the pixels are
 * read.
 */
#include "engine/sdl/GreyTextures.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Log.h"

namespace Engine::Sdl {

// Must run before the renderer is destroyed, because SDL frees a renderer's textures along with
// it.
GreyTextures::~GreyTextures() {
    for (auto& [key, copy] : _copies) {
        if (copy.grey != nullptr) {
            SDL_DestroyTexture(copy.grey);
        }
    }
}

// The returned texture stays owned by the map: the caller must not destroy it, nor hold it across
// EndFrame, which may drop it.
SDL_Texture* GreyTextures::Of(SDL_Texture* texture, const std::string& sprite) {
    int width = 0;
    int height = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
        return nullptr;
    }
    const std::string key = sprite + '\n' + std::to_string(reinterpret_cast<std::uintptr_t>(texture)) + '\n' +
                            std::to_string(width) + 'x' + std::to_string(height);
    auto found = _copies.find(key);
    if (found == _copies.end()) {
        // A null from Make is stored too, so a texture that cannot be copied is not retried and
        // logged at each draw; the next attempt comes after EndFrame has dropped the entry.
        found = _copies.emplace(key, Copy{Make(texture), 0}).first;
    }
    found->second.lastUsed = _frame;
    return found->second.grey;
}

SDL_Texture* GreyTextures::Make(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Texture* target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        Log::Error("Drawing: no grey copy of an image: " + std::string(SDL_GetError()));
        return nullptr;
    }
    // Copy the pixels as they are (no blending, no tint) into the target and read them back.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    bool read = SDL_SetRenderTarget(_renderer, target) == 0;
    if (read) {
        // Without blending, colour and alpha land in the target unchanged; blending would mix them
        // with whatever the new target holds.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        read =
            SDL_RenderCopy(_renderer, texture, nullptr, nullptr) == 0 &&
            SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
    }
    // Restored on failure as well, since later drawing relies on the previous target and the
    // texture's own tint.
    SDL_SetRenderTarget(_renderer, previous);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_DestroyTexture(target);
    if (!read) {
        Log::Error("Drawing: no grey copy of an image: " + std::string(SDL_GetError()));
        return nullptr;
    }
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t red = (pixel >> 16) & 0xFF;
        const std::uint32_t green = (pixel >> 8) & 0xFF;
        const std::uint32_t blue = pixel & 0xFF;
        // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (299 × 255 +
        // 500) / 1000 = 76, and white stays exactly 255, so no channel overflows.
        const std::uint32_t grey = (299 * red + 587 * green + 114 * blue + 500) / 1000;
        pixel = (pixel & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
    }
    SDL_Texture* grey =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (grey == nullptr || SDL_UpdateTexture(grey, nullptr, pixels.data(), width * 4) != 0) {
        Log::Error("Drawing: no grey copy of an image: " + std::string(SDL_GetError()));
        if (grey != nullptr) {
            SDL_DestroyTexture(grey);
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(grey, SDL_BLENDMODE_BLEND);
    return grey;
}

void GreyTextures::EndFrame(int keepFrames) {
    for (auto it = _copies.begin(); it != _copies.end();) {
        if (_frame - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            if (it->second.grey != nullptr) {
                SDL_DestroyTexture(it->second.grey);
            }
            it = _copies.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

}  // namespace Engine::Sdl
