#pragma once
// Grey copies of art textures, for images drawn with a saturation below 1 (a button that cannot act). A copy
// is made once per texture on the renderer (drawn into a target, read back, each pixel set to its
// brightness) and kept while it is drawn; copies not drawn for a while are dropped with the art's sizes.

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::Sdl {

class GreyTextures {
public:
    explicit GreyTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    GreyTextures(const GreyTextures&) = delete;
    GreyTextures& operator=(const GreyTextures&) = delete;
    ~GreyTextures();

    // The grey copy of a texture of this sprite; null when it cannot be made (the caller then draws the
    // texture as it is).
    SDL_Texture* Of(SDL_Texture* texture, const std::string& sprite);
    // Drops copies not asked for in this many frames (call once per frame).
    void EndFrame(int keepFrames = 600);

private:
    struct Copy {
        SDL_Texture* grey = nullptr;
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* Make(SDL_Texture* texture);

    SDL_Renderer* _renderer;
    // Keyed by the sprite, the source texture and its size: the art cache may free a size and later give
    // another texture the same address, but never for the same sprite at the same size with other pixels.
    std::unordered_map<std::string, Copy> _copies;
    std::uint64_t _frame = 1;
};

}  // namespace Engine::Sdl
