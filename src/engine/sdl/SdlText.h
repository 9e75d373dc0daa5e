#pragma once
// Text for the window backend: TrueType fonts opened once per pixel size (regular, bold, outlined), text
// pieces rendered once to white textures (tinted when drawn) and laid-out texts remembered, so a label that
// does not change costs a lookup per frame. The cache may be made before its renderer exists: pieces are then
// rendered and kept as pixels, and become textures when first asked for once there is a renderer.
//
// Fonts come from content/fonts/ (Regular.ttf, Bold.ttf) when shipped there, else from Debian's
// fonts-dejavu-core.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display/DrawList.h"
#include "engine/sdl/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Engine::Sdl {

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;  // empty: the regular face with a synthetic bold style
};

// Finds the font files: <contentFonts>/Regular.ttf (+ Bold.ttf), else DejaVu Sans in the system font folder.
// Nothing when neither exists; FontSearchError() says what was looked for.
std::optional<FontFiles> FindFontFiles(const std::filesystem::path& contentFonts);
std::string FontSearchError(const std::filesystem::path& contentFonts);

class ArtCache;

class TextCache {
public:
    // A null renderer: none yet (SetRenderer gives it, once).
    TextCache(SDL_Renderer* renderer, FontFiles fonts);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // Font at a pixel size (1..512); outline in pixels (0: none). Null when the font file cannot be opened
    // (reported once).
    TTF_Font* Font(int pixelSize, bool bold, int outline = 0);

    struct PieceTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    void SetRenderer(SDL_Renderer* renderer);

    // White text in one line, to be tinted by the drawer (without a renderer yet: rendered, with no texture).
    PieceTexture Piece(TTF_Font* font, const std::string& text);

    // The layout of a text command relative to its rectangle's top-left corner, shrunk to fit it (its
    // pixelSize is the font size to draw it at).
    const TextLayoutResult& Layout(const DrawText& text, ArtCache& art);

    // Drops pieces and layouts not used for this many frames (call once per frame).
    void EndFrame(int keepFrames = 120);

    static int PixelSize(float fontSize);
    static int OutlineWidth(int pixelSize);

private:
    struct FontKey {
        int size;
        bool bold;
        int outline;
        auto operator<=>(const FontKey&) const = default;
    };
    struct CachedPiece {
        PieceTexture piece;
        SDL_Surface* pixels = nullptr;  // until there is a renderer
        std::uint64_t lastUsed = 0;
    };
    static void Free(const CachedPiece& cached);
    struct CachedLayout {
        TextLayoutResult layout;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* _renderer = nullptr;
    FontFiles _fonts;
    std::map<FontKey, TTF_Font*> _fontCache;
    std::unordered_map<TTF_Font*, std::unordered_map<std::string, CachedPiece>> _pieces;
    std::unordered_map<TTF_Font*, std::unordered_map<std::string, int>> _widths;
    std::unordered_map<std::string, CachedLayout> _layouts;
    std::string _keyBuffer;
    std::uint64_t _frame = 1;
    bool _reportedFontError = false;
};

}  // namespace Engine::Sdl
