// The window backend's drawing cost: one 1280 × 720 frame of 300 sprites and 50 texts drawn offscreen through
// the backend (draw-list dispatch, art and text caches, text layout), against a bare SDL loop that copies the
// same textures to the same places. The ratio of the two is the backend's overhead; the goal is at most 1.3.

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/display/DrawList.h"
#include "engine/sdl/SdlScreenshot.h"

namespace {

using namespace Engine;
using namespace Engine::Sdl;

// The offscreen target and the draw list's screen size both use these two numbers, and the random
// positions are derived from them, so list and surface cannot disagree.
constexpr int Width = 1280;
constexpr int Height = 720;

DrawerOptions BenchOptions() {
    DrawerOptions options;
    options.artRoot = std::filesystem::path(ZZ_CONTENT_DIR) / "art";
    options.fontsFolder = std::filesystem::path(ZZ_CONTENT_DIR) / "fonts";
    return options;
}

// Builds the list from a generator with a constant seed, so each call gives the same frame and the
// separate benchmarks draw the same work. Images are added before texts, which puts the texts on
// top.
DrawList MakeFrame() {
    std::mt19937 random(7);
    // The position stops 100 short of the edge while a side may reach 110, so a sprite at x near
    // 1180 can end at 1290, slightly outside the 1280 wide screen.
    std::uniform_real_distribution<float> x(0.0f, Width - 100.0f);
    std::uniform_real_distribution<float> y(0.0f, Height - 100.0f);
    std::uniform_int_distribution<int> size(40, 110);
    const std::vector<std::string> sprites{"test/coin", "test/square_red", "test/halves_wide",
                                           "test/square_white"};
    DrawList list;
    list.SetScreenSize({Width, Height});
    for (int i = 0; i < 300; ++i) {
        DrawImage image;
        // The four sprites take turns, 75 uses each, so neighbouring images never share a sprite
        // and a drawer gains nothing from repeating the last one.
        image.sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
        const float side = static_cast<float>(size(random));
        // Values in braces are evaluated left to right, so the generator is always read in the
        // order size, x, y. Reordering these reads changes the whole frame.
        image.rect = {x(random), y(random), side, side};
        // Every third image is tinted and slightly transparent, 100 of the 300. As 3 and 4 share
        // no factor, each sprite appears both tinted (25 times) and plain (50 times).
        image.color = i % 3 == 0 ? Color{1.0f, 0.8f, 0.6f, 0.9f} : Color::White();
        list.Add(image);
    }
    for (int i = 0; i < 50; ++i) {
        DrawText text;
        text.runs = {TextRun{TextRun::Kind::Text, "Level " + std::to_string(i + 1) + " - 120 coins", 0}};
        text.rect = {x(random), y(random), 220.0f, 40.0f};
        text.fontSize = 22.0f;
        text.color = Color::Black();
        list.Add(text);
    }
    return list;
}

// What the bare loop copies: the backend's own textures, to the places the backend put them.
struct Copy {
    // Borrowed from the drawer's caches and not destroyed here, so the drawer has to outlive the
    // copies.
    SDL_Texture* texture;
    SDL_FRect dst;
    SDL_Color color;
};

// Resolves every image and text to a texture and a place before any timing starts, so the bare
// loop pays for neither lookups nor layout. Commands are walked in list order, which keeps the
// overlaps the same; kinds other than images and texts are left out.
std::vector<Copy> BareCopies(const DrawList& list, SdlDrawer& drawer) {
    std::vector<Copy> copies;
    for (const DrawCommand& command : list.Commands()) {
        if (const auto* image = std::get_if<DrawImage>(&command)) {
            SDL_Texture* texture =
                drawer.Art().Get(image->sprite, static_cast<int>(std::ceil(image->rect.width)),
                                 static_cast<int>(std::ceil(image->rect.height)));
            // Maps a channel from 0..1 to 0..255 with rounding: 0.8 becomes 204 and 0.6 becomes
            // 153. Values outside 0..1 would not fit the byte.
            const auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
            copies.push_back(
                {texture,
                 {image->rect.x, image->rect.y, image->rect.width, image->rect.height},
                 {byte(image->color.r), byte(image->color.g), byte(image->color.b), byte(image->color.a)}});
        } else if (const auto* text = std::get_if<DrawText>(&command)) {
            TextCache& cache = *drawer.Text();
            TTF_Font* font = cache.Font(TextCache::PixelSize(text->fontSize), text->bold);
            for (const TextPiece& piece : cache.Layout(*text, drawer.Art()).pieces) {
                const TextCache::PieceTexture glyphs = cache.Piece(font, piece.value);
                // A piece's position is relative to its text's rectangle, hence the added origin.
                // The black is fixed to match what MakeFrame gives its texts; another text colour
                // there needs a change here too.
                copies.push_back({glyphs.texture,
                                  {text->rect.x + piece.rect.x, text->rect.y + piece.rect.y,
                                   static_cast<float>(glyphs.width), static_cast<float>(glyphs.height)},
                                  {0, 0, 0, 255}});
            }
        }
    }
    return copies;
}

void DrawBare(SDL_Renderer* renderer, const std::vector<Copy>& copies) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0x87, 0xCE, 0xEB, 255);
    SDL_RenderClear(renderer);
    for (const Copy& copy : copies) {
        // Colour and alpha modulation stay on the texture, and many copies share one, so both are
        // set for each copy; otherwise a plain sprite would inherit the tint of the one before.
        SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
        SDL_SetTextureAlphaMod(copy.texture, copy.color.a);
        SDL_RenderCopyF(renderer, copy.texture, nullptr, &copy.dst);
    }
    // SDL may queue render commands; the flush submits them here, so their cost falls inside the
    // frame being timed.
    SDL_RenderFlush(renderer);
}

void BackendFrame(benchmark::State& state) {
    OffscreenTarget target(Width, Height, BenchOptions());
    const DrawList list = MakeFrame();
    target.DrawOnly(list);  // rasterise and lay out once
    for (auto _ : state) {
        target.DrawOnly(list);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.Size()));
}
BENCHMARK(BackendFrame)->Unit(benchmark::kMillisecond);

void BareSdlFrame(benchmark::State& state) {
    OffscreenTarget target(Width, Height, BenchOptions());
    const DrawList list = MakeFrame();
    target.DrawOnly(list);
    const std::vector<Copy> copies = BareCopies(list, *target.Drawer());
    for (auto _ : state) {
        DrawBare(target.Drawer()->Renderer(), copies);
    }
    // Counts list commands, as BackendFrame does, rather than copies, so the two rates stay
    // comparable even when a text yields several copies.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.Size()));
}
BENCHMARK(BareSdlFrame)->Unit(benchmark::kMillisecond);

// Both on the same target, alternating frame by frame so machine noise hits them alike; the counters give
// each one's mean frame time and their ratio.
void BackendVersusBareInterleaved(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    OffscreenTarget target(Width, Height, BenchOptions());
    const DrawList list = MakeFrame();
    target.DrawOnly(list);
    const std::vector<Copy> copies = BareCopies(list, *target.Drawer());
    Clock::duration backendTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        target.DrawOnly(list);
        // One reading ends the backend's span and starts the bare one, so no time between the two
        // is lost or counted twice.
        const auto middle = Clock::now();
        DrawBare(target.Drawer()->Renderer(), copies);
        const auto end = Clock::now();
        backendTime += middle - start;
        bareTime += end - middle;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["backend_ms"] =
        std::chrono::duration<double, std::milli>(backendTime).count() / iterations;
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bareTime).count() / iterations;
    // Divides the total times, which weights long frames by their length; the iteration count
    // cancels out. Means of 2.6 ms and 2.0 ms would give 1.3.
    state.counters["ratio"] =
        std::chrono::duration<double>(backendTime).count() / std::chrono::duration<double>(bareTime).count();
}
BENCHMARK(BackendVersusBareInterleaved)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
