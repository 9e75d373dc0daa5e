#include "engine/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <system_error>

#include "engine/Log.h"
#include "engine/render/SceneDrawing.h"
#include "engine/sdl/SdlSystem.h"

namespace Engine::Sdl {

namespace {
SDL_Surface* AsSurface(void* surface) {
    return static_cast<SDL_Surface*>(surface);
}
constexpr int MaxScreenshotSide = 16384;
}  // namespace

std::uint32_t OffscreenFrame::ArgbAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0xFF000000u;
    }
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(x)];
}

Color OffscreenFrame::PixelAt(int x, int y) const {
    const std::uint32_t argb = ArgbAt(x, y);
    return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>((argb >> 24) & 0xFF) / 255.0f};
}

bool OffscreenFrame::SavePng(const std::filesystem::path& path, std::string* error) const {
    if (Empty()) {
        if (error != nullptr) {
            *error = "nothing was drawn";
        }
        return false;
    }
    std::error_code folderError;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), folderError);
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(_pixels.data()), _width, _height, 32,
                                           _width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        if (error != nullptr) {
            *error = SDL_GetError();
        }
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved && error != nullptr) {
        *error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}

OffscreenTarget::OffscreenTarget(int width, int height, DrawerOptions options)
    : _width(width), _height(height), _sdl(std::make_unique<SdlSubsystems>(0)) {
    if (_sdl->Failed()) {
        _error = _sdl->Error();
        return;
    }
    if (width <= 0 || height <= 0 || width > MaxScreenshotSide || height > MaxScreenshotSide) {
        _error = Log::Cat("bad size ", width, "x", height, " (1 to ", MaxScreenshotSide, " pixels a side)");
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        _error = SDL_GetError();
        return;
    }
    _surface = surface;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        _error = SDL_GetError();
        return;
    }
    _drawer = std::make_unique<SdlDrawer>(renderer, std::move(options));
}

OffscreenTarget::~OffscreenTarget() {
    SDL_Renderer* renderer = _drawer ? _drawer->Renderer() : nullptr;
    _drawer.reset();  // its textures go before the renderer
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(AsSurface(_surface));
    }
}

void OffscreenTarget::DrawOnly(const DrawList& list) {
    if (!_drawer) {
        return;
    }
    _drawer->Draw(list);
    SDL_RenderFlush(_drawer->Renderer());
}

OffscreenFrame OffscreenTarget::Capture() const {
    if (!_drawer) {
        return {};
    }
    SDL_Surface* surface = AsSurface(_surface);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    SDL_LockSurface(surface);
    for (int y = 0; y < _height; ++y) {
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width)],
                    static_cast<const std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(_width) * 4);
    }
    SDL_UnlockSurface(surface);
    return OffscreenFrame(_width, _height, std::move(pixels));
}

OffscreenFrame OffscreenTarget::Render(const DrawList& list) {
    DrawOnly(list);
    return Capture();
}

bool SaveScreenshot(const DrawList& list, Vector2 size, const std::filesystem::path& path,
                    DrawerOptions options) {
    OffscreenTarget target(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)),
                           std::move(options));
    if (!target.Ok()) {
        Log::Error(Log::Cat("Screenshot: cannot draw offscreen: ", target.Error()));
        return false;
    }
    std::string error;
    if (!target.Render(list).SavePng(path, &error)) {
        Log::Error(Log::Cat("Screenshot: cannot write ", path.string(), ": ", error));
        return false;
    }
    Log::Info(Log::Cat("Screenshot: wrote ", path.string(), " (", target.Width(), "x", target.Height(), ")"));
    return true;
}

bool SaveScreenshot(World& world, const DrawListCollector& collect, Vector2 size,
                    const std::filesystem::path& path, DrawerOptions options) {
    DrawList list;
    list.SetScreenSize(size);
    if (collect) {
        collect(world, size, list);
    }
    return SaveScreenshot(list, size, path, std::move(options));
}

}  // namespace Engine::Sdl

namespace Engine::Sdl {

bool SaveScreenshot(World& world, Vector2 size, const std::filesystem::path& path, DrawerOptions options) {
    return SaveScreenshot(world, CollectDrawList, size, path, std::move(options));
}

}  // namespace Engine::Sdl
