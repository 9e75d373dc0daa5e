/*
 * Turns strings into measured layouts and drawable textures and keeps the results for reuse.
 * Layout opens faces through Font at the sizes the fitting step tries and stores the finished
 * layout; Piece renders a string with a face its caller passes in. Font pointers are the keys of
 * the piece and width tables, so fonts stay open until the destructor. Pieces and layouts carry
 * the number of the frame that last used them, which EndFrame compares with its own counter to
 * decide what to drop.
 */
#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/Log.h"
#include "engine/sdl/SdlArt.h"

namespace Engine::Sdl {

namespace {
const std::filesystem::path SystemFonts = "/usr/share/fonts/truetype/dejavu";

// The error_code overload makes a failed lookup, such as a folder that does not exist, come back
// as false instead of throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
}  // namespace

// The regular face alone decides which folder is used: a Bold.ttf with no Regular.ttf beside it is
// ignored, and the bold path comes from the same folder or stays empty.
std::optional<FontFiles> FindFontFiles(const std::filesystem::path& contentFonts) {
    if (IsFile(contentFonts / "Regular.ttf")) {
        const std::filesystem::path bold = contentFonts / "Bold.ttf";
        return FontFiles{contentFonts / "Regular.ttf", IsFile(bold) ? bold : std::filesystem::path()};
    }
    if (IsFile(SystemFonts / "DejaVuSans.ttf")) {
        const std::filesystem::path bold = SystemFonts / "DejaVuSans-Bold.ttf";
        return FontFiles{SystemFonts / "DejaVuSans.ttf", IsFile(bold) ? bold : std::filesystem::path()};
    }
    return std::nullopt;
}

std::string FontSearchError(const std::filesystem::path& contentFonts) {
    return Log::Cat("Text: no font found: neither ", (contentFonts / "Regular.ttf").string(), " nor ",
                    (SystemFonts / "DejaVuSans.ttf").string(),
                    " exists (install Debian's fonts-dejavu-core or ship a font in content/fonts/)");
}

TextCache::TextCache(SDL_Renderer* renderer, FontFiles fonts)
    : _renderer(renderer), _fonts(std::move(fonts)) {}

void TextCache::SetRenderer(SDL_Renderer* renderer) {
    // Textures belong to the renderer that made them, so the first non-null one is kept and later
    // calls change nothing.
    if (_renderer == nullptr) {
        _renderer = renderer;
    }
}

void TextCache::Free(const CachedPiece& cached) {
    if (cached.piece.texture != nullptr) {
        SDL_DestroyTexture(cached.piece.texture);
    }
    if (cached.pixels != nullptr) {
        SDL_FreeSurface(cached.pixels);
    }
}

// Must run while the renderer still exists: destroying an SDL renderer destroys its textures too,
// and the pointers held here would then dangle. SDL_ttf must also still be running when the fonts
// are closed.
TextCache::~TextCache() {
    for (auto& [font, pieces] : _pieces) {
        for (auto& [text, cached] : pieces) {
            Free(cached);
        }
    }
    for (auto& [key, font] : _fontCache) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
}

int TextCache::PixelSize(float fontSize) {
    // The negated test also catches NaN, which fails the comparison. 0.4 gives 1, 15.6 gives 16
    // and 900 gives 512.
    if (!(fontSize >= 1.0f)) {
        return 1;
    }
    return std::min(512, static_cast<int>(std::lround(fontSize)));
}

int TextCache::OutlineWidth(int pixelSize) {
    // A twelfth of the size in whole pixels: 48 gives 4, while 11 divides to 0 and is raised to 1.
    return std::max(1, pixelSize / 12);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outline) {
    // Clamping before the lookup lets out-of-range requests share an entry: sizes 600 and 512 both
    // use 512.
    const FontKey key{std::clamp(pixelSize, 1, 512), bold, std::max(0, outline)};
    auto found = _fontCache.find(key);
    if (found != _fontCache.end()) {
        return found->second;
    }
    const bool boldFile = bold && !_fonts.bold.empty();
    const std::filesystem::path& path = boldFile ? _fonts.bold : _fonts.regular;
    TTF_Font* font = TTF_OpenFont(path.string().c_str(), key.size);
    if (font == nullptr) {
        if (!_reportedFontError) {
            _reportedFontError = true;
            Log::Error(Log::Cat("Text: cannot open font ", path.string(), ": ", TTF_GetError()));
        }
    } else {
        if (bold && !boldFile) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        if (key.outline > 0) {
            TTF_SetFontOutline(font, key.outline);
        }
    }
    // A failed open is stored as null as well, so the file is not tried again for this key.
    _fontCache.emplace(key, font);
    return font;
}

// Callers get a copy of the size and texture pointer. The cache still owns the texture, which
// lives until EndFrame drops the piece or the cache is destroyed.
TextCache::PieceTexture TextCache::Piece(TTF_Font* font, const std::string& text) {
    if (font == nullptr || text.empty()) {
        return {};
    }
    auto& pieces = _pieces[font];
    auto found = pieces.find(text);
    if (found == pieces.end()) {
        CachedPiece cached;
        cached.pixels = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (cached.pixels != nullptr) {
            cached.piece.width = cached.pixels->w;
            cached.piece.height = cached.pixels->h;
        }
        found = pieces.emplace(text, cached).first;
    }
    CachedPiece& cached = found->second;
    cached.lastUsed = _frame;
    // The surface is needed only until its upload. Clearing the pointer afterwards keeps later
    // calls from uploading again and Free from releasing it twice.
    if (cached.pixels != nullptr && _renderer != nullptr) {
        cached.piece.texture = SDL_CreateTextureFromSurface(_renderer, cached.pixels);
        SDL_FreeSurface(cached.pixels);
        cached.pixels = nullptr;
        if (cached.piece.texture != nullptr) {
            SDL_SetTextureBlendMode(cached.piece.texture, SDL_BLENDMODE_BLEND);
        }
    }
    return cached.piece;
}

const TextLayoutResult& TextCache::Layout(const DrawText& text, ArtCache& art) {
    const int size = PixelSize(text.fontSize);
    // The rectangle's size goes into the key in quarter pixels, so widths 100.0 and 100.1 both
    // give 400 and share a layout. Its position is left out because layouts are relative to its
    // corner.
    _keyBuffer.clear();
    _keyBuffer += std::to_string(size);
    _keyBuffer += text.bold ? 'b' : 'r';
    _keyBuffer += std::to_string(std::lround(text.rect.width * 4.0f));
    _keyBuffer += 'x';
    _keyBuffer += std::to_string(std::lround(text.rect.height * 4.0f));
    _keyBuffer += static_cast<char>('0' + static_cast<int>(text.align));
    _keyBuffer += static_cast<char>('0' + static_cast<int>(text.verticalAlign));
    _keyBuffer += text.wrap ? 'w' : 'n';
    for (const TextRun& run : text.runs) {
        _keyBuffer += '\x1f';
        _keyBuffer += static_cast<char>('0' + static_cast<int>(run.kind));
        _keyBuffer += run.value;
    }
    auto found = _layouts.find(_keyBuffer);
    if (found != _layouts.end()) {
        found->second.lastUsed = _frame;
        return found->second.layout;
    }

    auto metricsAt = [&](int pixelSize) {
        TTF_Font* font = Font(pixelSize, text.bold);
        // The measuring function keeps this pointer while other sizes add tables to _widths;
        // unordered_map elements do not move when the map grows.
        auto* widths = &_widths[font];
        TextMetrics metrics;
        metrics.lineHeight =
            font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
        metrics.measure = [font, widths](std::string_view piece) -> float {
            if (font == nullptr || piece.empty()) {
                return 0.0f;
            }
            const std::string key(piece);
            auto known = widths->find(key);
            if (known != widths->end()) {
                return static_cast<float>(known->second);
            }
            int width = 0;
            int height = 0;
            TTF_SizeUTF8(font, key.c_str(), &width, &height);
            widths->emplace(key, width);
            return static_cast<float>(width);
        };
        metrics.spriteWidth = [&art](const std::string& sprite, float height) {
            return art.Aspect(sprite) * height;
        };
        return metrics;
    };
    TextLayoutResult layout = LayoutTextToFit(text.runs, Rect{0.0f, 0.0f, text.rect.width, text.rect.height},
                                              text.align, text.verticalAlign, text.wrap, size, metricsAt);
    // The returned reference survives later insertions but not the entry's removal in EndFrame, so
    // it should not be held across frames.
    return _layouts.emplace(_keyBuffer, CachedLayout{std::move(layout), _frame}).first->second.layout;
}

void TextCache::EndFrame(int keepFrames) {
    const std::uint64_t keep = static_cast<std::uint64_t>(std::max(1, keepFrames));
    // Sweeping happens on every 60th frame, so entries can outlive keepFrames. With the default
    // 120, a piece last used in frame 59 goes at frame 180 (121 > 120), but one last used in frame
    // 60 stays until 240.
    if (_frame % 60 == 0) {
        for (auto& [font, pieces] : _pieces) {
            std::erase_if(pieces, [&](const auto& entry) {
                if (_frame - entry.second.lastUsed > keep) {
                    // The map holds raw SDL pointers, so they must be released before the entry is
                    // erased.
                    Free(entry.second);
                    return true;
                }
                return false;
            });
        }
        std::erase_if(_layouts, [&](const auto& entry) { return _frame - entry.second.lastUsed > keep; });
        if (_widths.size() > 0) {
            for (auto& [font, widths] : _widths) {
                // Widths carry no frame number; a table that grows past 4096 strings is emptied
                // whole and refilled as strings are measured again.
                if (widths.size() > 4096) {
                    widths.clear();
                }
            }
        }
    }
    ++_frame;
}

}  // namespace Engine::Sdl
