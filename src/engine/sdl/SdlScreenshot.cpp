/*
 * Draws a draw list into memory and saves the pixels as a PNG. The SaveScreenshot overloads end in
 * the one that takes a finished list; it builds an OffscreenTarget, whose Render draws and then
 * copies the surface into an OffscreenFrame, and that frame encodes itself and writes the file.
 * Failures travel as text: a target that could not be set up has no drawer and keeps its reason,
 * while the frame's methods fill the error string they are given.
 */
#include "engine/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <system_error>

#include "engine/Log.h"
#include "engine/platform/FileText.h"
#include "engine/render/SceneDrawing.h"
#include "engine/sdl/SdlSystem.h"

namespace Engine::Sdl {

namespace {
SDL_Surface* AsSurface(void* surface) {
    return static_cast<SDL_Surface*>(surface);
}

// An SDL stream that appends what is written to a string, so a PNG is encoded whole before any file is
// touched.
SDL_RWops* MemorySink(std::string& bytes) {
    SDL_RWops* sink = SDL_AllocRW();
    if (sink == nullptr) {
        return nullptr;
    }
    sink->type = SDL_RWOPS_UNKNOWN;
    // The sink only borrows the string, which must outlive it; closing the sink frees the stream
    // and leaves the bytes.
    sink->hidden.unknown.data1 = &bytes;
    sink->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    sink->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only asking where the end is: the encoder writes straight through.
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        return (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) ? size : -1;
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL2 expects the number of objects written, not bytes: a size of 4 and a count of 10
        // appends 40 bytes and returns 10.
        return count;
    };
    sink->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return sink;
}

}  // namespace

// The parameters are long long and the sides are checked first, so the products cannot overflow.
// 8192x4608 just passes the pixel limit and 8192x4609 fails; 4000x1000 is exactly 4:1 and passes,
// 4001x1000 does not.
bool OffscreenSizeAllowed(long long width, long long height) {
    return width >= MinOffscreenSide && height >= MinOffscreenSide && width <= MaxOffscreenSide &&
           height <= MaxOffscreenSide && width * height <= MaxOffscreenPixels &&
           width <= height * MaxOffscreenAspect && height <= width * MaxOffscreenAspect;
}

std::string OffscreenSizeRange() {
    // The 8192x4608 in this text is written by hand and has to follow any change to
    // MaxOffscreenPixels.
    return Log::Cat("each side ", MinOffscreenSide, " to ", MaxOffscreenSide, " pixels, at most ",
                    MaxOffscreenPixels, " pixels in all (8192x4608), at most ", MaxOffscreenAspect,
                    ":1 either way");
}

std::uint32_t OffscreenFrame::ArgbAt(int x, int y) const {
    // An empty frame has zero width and height, so any position in it ends here and the pixel
    // vector is not indexed.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0xFF000000u;
    }
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(x)];
}

Color OffscreenFrame::PixelAt(int x, int y) const {
    const std::uint32_t argb = ArgbAt(x, y);
    // Alpha sits in the top byte but goes last in the result: 0xFF804020 gives about 0.50, 0.25,
    // 0.13 and alpha 1.
    return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>((argb >> 24) & 0xFF) / 255.0f};
}

std::optional<std::string> OffscreenFrame::EncodePng(std::string* error) const {
    if (Empty()) {
        if (error != nullptr) {
            *error = "nothing was drawn";
        }
        return std::nullopt;
    }
    // The surface wraps the frame's own pixels without copying them, at four bytes per pixel with
    // no row padding. The cast is there because SDL takes a non-const pointer; encoding only
    // reads, and freeing the surface leaves the pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(_pixels.data()), _width, _height, 32,
                                           _width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        if (error != nullptr) {
            *error = SDL_GetError();
        }
        return std::nullopt;
    }
    std::string bytes;
    SDL_RWops* sink = MemorySink(bytes);
    // The final 1 hands the sink to SDL_image to close, so it is not closed here.
    const bool encoded = sink != nullptr && IMG_SavePNG_RW(surface, sink, 1) == 0;
    if (!encoded && error != nullptr) {
        *error = sink == nullptr ? SDL_GetError() : IMG_GetError();
    }
    SDL_FreeSurface(surface);
    if (!encoded) {
        return std::nullopt;
    }
    return bytes;
}

bool OffscreenFrame::SavePng(const std::filesystem::path& path, std::string* error) const {
    // Encoding comes first, so a frame that cannot be encoded creates neither folder nor file.
    std::optional<std::string> bytes = EncodePng(error);
    if (!bytes) {
        return false;
    }
    // This error is not reported by itself; if the folder is missing, the write below fails and
    // gives the reason.
    std::error_code folderError;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), folderError);
    }
    std::string writeError;
    if (!WriteFileAtomically(path, *bytes, writeError)) {
        if (error != nullptr) {
            *error = writeError;
        }
        return false;
    }
    return true;
}

// Each failure returns early with _error set and no drawer, which is what Ok() tests. The SDL
// flags are 0 because a software renderer on a memory surface needs no video subsystem.
OffscreenTarget::OffscreenTarget(int width, int height, DrawerOptions options)
    : _width(width), _height(height), _sdl(std::make_unique<SdlSubsystems>(0)) {
    if (_sdl->Failed()) {
        _error = _sdl->Error();
        return;
    }
    if (!OffscreenSizeAllowed(width, height)) {
        _error = Log::Cat("bad size ", width, "x", height, " (", OffscreenSizeRange(), ")");
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        _error = SDL_GetError();
        return;
    }
    // Stored before the renderer is made, so the destructor frees the surface even if the next
    // step fails.
    _surface = surface;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        _error = SDL_GetError();
        return;
    }
    _drawer = std::make_unique<SdlDrawer>(renderer, std::move(options));
}

OffscreenTarget::~OffscreenTarget() {
    // Fetched first because the drawer is the only holder of the renderer pointer. The surface
    // goes after the renderer that draws into it, and the SDL libraries shut down last, when _sdl
    // is destroyed after this body.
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
    // SDL may queue drawing commands; without the flush, Capture could copy the surface before
    // they have run.
    SDL_RenderFlush(_drawer->Renderer());
}

OffscreenFrame OffscreenTarget::Capture() const {
    if (!_drawer) {
        return {};
    }
    SDL_Surface* surface = AsSurface(_surface);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    SDL_LockSurface(surface);
    // Copied row by row because the surface's pitch may be wider than its pixels: at width 3 and a
    // pitch of 16, 12 bytes are taken and 4 skipped.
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
                    DrawerOptions options, std::string* error) {
    // The caller that asks for the reason reports it; otherwise it is logged.
    const auto fail = [error](std::string reason) {
        if (error != nullptr) {
            *error = std::move(reason);
        } else {
            Log::Error("Screenshot: " + reason);
        }
        return false;
    };
    OffscreenTarget target(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)),
                           std::move(options));
    if (!target.Ok()) {
        return fail("cannot draw offscreen: " + target.Error());
    }
    // Collected locally so that the path can be put in front before fail() returns or logs it.
    std::string reason;
    if (!target.Render(list).SavePng(path, &reason)) {
        return fail("cannot write " + path.string() + ": " + reason);
    }
    Log::Info(Log::Cat("Screenshot: wrote ", path.string(), " (", target.Width(), "x", target.Height(), ")"));
    return true;
}

bool SaveScreenshot(World& world, const DrawListCollector& collect, Vector2 size,
                    const std::filesystem::path& path, DrawerOptions options, std::string* error) {
    DrawList list;
    list.SetScreenSize(size);
    // Without a collector the list stays empty, and the PNG is still written.
    if (collect) {
        collect(world, size, list);
    }
    return SaveScreenshot(list, size, path, std::move(options), error);
}

}  // namespace Engine::Sdl

namespace Engine::Sdl {

bool SaveScreenshot(World& world, Vector2 size, const std::filesystem::path& path, DrawerOptions options) {
    // No error string is passed on, so failures of this overload are logged.
    return SaveScreenshot(world, CollectDrawList, size, path, std::move(options));
}

}  // namespace Engine::Sdl
