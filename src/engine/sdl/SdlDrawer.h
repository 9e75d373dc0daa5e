#pragma once
// Draws a DrawList with an SDL renderer (a window's, or a software renderer on a surface for screenshots).
// Draw list coordinates are screen pixels of the list's screen size; they are scaled onto the renderer's
// current viewport, and art and fonts are rasterised at the scaled size so nothing is drawn blurred.
//
// A drawer may be made before its renderer (a window's opens slowly): Stage then makes a frame's art and
// text without one, on any one thread, and Draw, once SetRenderer has given it the renderer, makes their
// textures and draws.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/display/DrawList.h"
#include "engine/sdl/GreyTextures.h"
#include "engine/sdl/SdlArt.h"
#include "engine/sdl/SdlText.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine::Sdl {

struct DrawerOptions {
    std::filesystem::path artRoot = ContentLoader::DefaultContentRoot() / "art";
    std::filesystem::path fontsFolder = ContentLoader::DefaultContentRoot() / "fonts";
    // Where rasterised art is kept between runs (the data folder's cache); empty: nowhere.
    std::filesystem::path artCacheFolder;
    // The start's art, being made while the window opens (may be null).
    std::shared_ptr<ArtPrefetch> artPrefetch;
};

class SdlDrawer : public RenderBackend {
public:
    // A null renderer: none yet.
    SdlDrawer(SDL_Renderer* renderer, DrawerOptions options = {});
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;
    ~SdlDrawer() override;

    // Once, when the drawer was made without one.
    void SetRenderer(SDL_Renderer* renderer);
    // Makes the list's art and text as a draw onto a viewport of this size would, without drawing (and
    // without a renderer), so the draw that follows finds them made.
    void Stage(const DrawList& list, Vector2 viewport);
    // Fills the viewport with the list's background and draws every command in order. Does not present.
    // Needs the renderer.
    void Draw(const DrawList& list) override;

    ArtCache& Art() { return _art; }
    // Null when no font was found (texts are then skipped; the reason was logged once).
    TextCache* Text() { return _text.get(); }
    SDL_Renderer* Renderer() const { return _renderer; }

private:
    void DrawOne(const DrawImage& image);
    void DrawOne(const DrawRect& rect);
    void DrawOne(const DrawText& text);
    Rect ToTarget(const Rect& rect) const;
    void SetScale(const DrawList& list, float viewportWidth, float viewportHeight);
    // The text as drawn on the target: the command itself, or scaledCopy filled with its scaled form.
    const DrawText& ScaledText(const DrawText& command, DrawText& scaledCopy) const;
    // How a (scaled) text is drawn: its layout and fonts.
    struct TextFonts {
        const TextLayoutResult* layout = nullptr;
        TTF_Font* font = nullptr;  // null: nothing to draw
        TTF_Font* outlineFont = nullptr;
        int outlineWidth = 0;
    };
    TextFonts FontsOf(const DrawText& text);
    // Hands the art cache every image of the list at the size it will be drawn, before any is drawn.
    void PrepareArt(const DrawList& list);

    SDL_Renderer* _renderer = nullptr;
    ArtCache _art;
    GreyTextures _grey;
    std::unique_ptr<TextCache> _text;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    std::vector<float> _xy;
    std::vector<float> _uv;
    std::vector<ArtRequest> _requests;
};

}  // namespace Engine::Sdl
