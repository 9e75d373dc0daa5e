#pragma once
// Drawing without a window: a software renderer on an in-memory surface draws exactly what the window would,
// so tests and the `screenshot` command see the game's frames anywhere (no display or GPU needed).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/display/DrawList.h"
#include "engine/sdl/SdlDrawer.h"

namespace Engine {
class World;
}

namespace Engine::Sdl {

class SdlSubsystems;

// The sizes an offscreen frame may have. The UI scales with the screen, so a very tall or very wide frame
// rasterises its art far larger than it shows: these bounds keep one frame under about 600 MB.
constexpr int MinOffscreenSide = 16;
constexpr int MaxOffscreenSide = 8192;
constexpr long long MaxOffscreenPixels = 8192LL * 4608;  // an 8K 16:9 frame
constexpr int MaxOffscreenAspect = 4;                    // 4:1 either way
bool OffscreenSizeAllowed(long long width, long long height);
// The allowed sizes in words, for messages.
std::string OffscreenSizeRange();

// The pixels of one drawn frame (ARGB, row-major).
class OffscreenFrame {
public:
    OffscreenFrame() = default;
    OffscreenFrame(int width, int height, std::vector<std::uint32_t> pixels)
        : _width(width), _height(height), _pixels(std::move(pixels)) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }
    // Opaque black outside the frame.
    Color PixelAt(int x, int y) const;
    std::uint32_t ArgbAt(int x, int y) const;
    // The frame as PNG bytes; nothing (and the reason in error) when it cannot be encoded.
    std::optional<std::string> EncodePng(std::string* error = nullptr) const;
    // Writes a PNG whole or not at all (see WriteFileAtomically); false and the reason in error when it
    // cannot be written.
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

// A reusable offscreen target of a fixed size with its own drawer (and so its own art and text caches).
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height, DrawerOptions options = {});
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget();

    bool Ok() const { return _drawer != nullptr; }
    const std::string& Error() const { return _error; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // Draws the list (scaled from its screen size to the target's size) and returns the pixels.
    OffscreenFrame Render(const DrawList& list);
    // Draws without copying the pixels out (benchmarks).
    void DrawOnly(const DrawList& list);
    OffscreenFrame Capture() const;

    SdlDrawer* Drawer() { return _drawer.get(); }

private:
    int _width;
    int _height;
    std::unique_ptr<SdlSubsystems> _sdl;
    void* _surface = nullptr;  // SDL_Surface, kept out of this header
    std::unique_ptr<SdlDrawer> _drawer;
    std::string _error;
};

// Renders a draw list to a PNG of the given size. On failure false is returned and the reason goes to
// `error`, or is logged ("Screenshot: ...") when no error text is asked for.
bool SaveScreenshot(const DrawList& list, Vector2 size, const std::filesystem::path& path,
                    DrawerOptions options = {}, std::string* error = nullptr);

// Fills a draw list from a world at a screen size (the scene walk, or a test's own).
using DrawListCollector = std::function<void(World& world, Vector2 screenSize, DrawList& list)>;

// Renders the world's current frame to a PNG of the given size through the collector.
bool SaveScreenshot(World& world, const DrawListCollector& collect, Vector2 size,
                    const std::filesystem::path& path, DrawerOptions options = {},
                    std::string* error = nullptr);
// The same through the engine's scene walk (Engine::CollectDrawList). The world should have run its frames at
// this screen size (the bound Screen), so size-dependent components (camera size, canvases) have settled.
bool SaveScreenshot(World& world, Vector2 size, const std::filesystem::path& path,
                    DrawerOptions options = {});

}  // namespace Engine::Sdl
