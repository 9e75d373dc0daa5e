/*
 * Turns a DrawList into SDL render calls in two steps, first gathering the art the list needs and
 * then drawing its commands in order. Draw sets the scale from the renderer's viewport, paints the
 * background, runs PrepareArt and sends each command to its DrawOne overload. Stage goes through
 * the same scaling, layout and size rounding without drawing, so what it makes matches what Draw
 * later asks the caches for. _scaleX and _scaleY are shared by all of these steps, so SetScale
 * must run before anything calls ToTarget or ScaledText.
 */
#include "engine/sdl/SdlDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/sdl/FillGeometry.h"

namespace Engine::Sdl {

namespace {

// Clamps before rounding, so values outside 0..1 cannot wrap around in a byte: 0.5 gives 127.5 and
// rounds to 128, while 1.2 gives 255.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

SDL_FRect ToSdl(const Rect& rect) {
    return SDL_FRect{rect.x, rect.y, rect.width, rect.height};
}

// Whole pixels needed to cover a length, never less than one: 10.2 gives 11, -4.5 gives 5 and 0
// gives 1. PrepareArt and the DrawOne overloads must both use it, or they would ask the art cache
// for different sizes.
int PixelExtent(float size) {
    return std::max(1, static_cast<int>(std::ceil(std::fabs(size))));
}

// Draws a texture through `copy(texture, alpha)`: below full saturation its grey copy first (when there is
// one), then its own colours over it as strongly as the saturation asks.
template <typename Copy>
void CopySaturated(const Copy& copy, SDL_Texture* texture, SDL_Texture* grey, float alpha, float saturation) {
    if (grey == nullptr) {
        copy(texture, ToByte(alpha));
        return;
    }
    // The grey copy carries the full alpha and the colours are blended on top. With alpha 0.8 and
    // saturation 0.25, grey is drawn at 204 and colour at 51; for opaque art that leaves a quarter
    // colour and three quarters grey.
    copy(grey, ToByte(alpha));
    if (saturation > 0.0f) {
        copy(texture, ToByte(alpha * saturation));
    }
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, DrawerOptions options)
    : _renderer(renderer), _art(renderer, options.artRoot, options.artCacheFolder), _grey(renderer) {
    _art.SetPrefetch(std::move(options.artPrefetch));
    // Without fonts _text stays null and the drawer still works for images and rectangles, so each
    // use of _text needs a check first.
    std::optional<FontFiles> fonts = FindFontFiles(options.fontsFolder);
    if (fonts) {
        _text = std::make_unique<TextCache>(renderer, std::move(*fonts));
    } else {
        Log::Error(FontSearchError(options.fontsFolder));
    }
}

SdlDrawer::~SdlDrawer() = default;

Rect SdlDrawer::ToTarget(const Rect& rect) const {
    return {rect.x * _scaleX, rect.y * _scaleY, rect.width * _scaleX, rect.height * _scaleY};
}

void SdlDrawer::SetRenderer(SDL_Renderer* renderer) {
    // The first renderer stays for good; a later call is ignored, because textures belong to the
    // renderer that made them.
    if (_renderer != nullptr) {
        return;
    }
    _renderer = renderer;
    _art.SetRenderer(renderer);
    if (_text) {
        _text->SetRenderer(renderer);
    }
}

// The axes scale independently: an 800 by 600 list on a 1600 by 900 viewport gives 2 and 1.5. An
// empty screen size falls back to 1 instead of dividing by zero.
void SdlDrawer::SetScale(const DrawList& list, float viewportWidth, float viewportHeight) {
    const Vector2 screen = list.ScreenSize();
    _scaleX = screen.x > 0.0f ? viewportWidth / screen.x : 1.0f;
    _scaleY = screen.y > 0.0f ? viewportHeight / screen.y : 1.0f;
}

void SdlDrawer::Stage(const DrawList& list, Vector2 viewport) {
    SetScale(list, viewport.x, viewport.y);
    // The text first: the art may wait for a prefetch still at work.
    if (_text) {
        for (const DrawCommand& command : list.Commands()) {
            const auto* text = std::get_if<DrawText>(&command);
            // The same conditions under which DrawOne skips a text, so no glyphs are made that
            // would not be drawn.
            if (text == nullptr || text->color.a <= 0.0f || text->runs.empty()) {
                continue;
            }
            // Declared outside the call because ScaledText may return a reference to it.
            DrawText scaledCopy;
            const TextFonts fonts = FontsOf(ScaledText(*text, scaledCopy));
            if (fonts.font == nullptr) {
                continue;
            }
            for (const TextPiece& piece : fonts.layout->pieces) {
                // Sprites inside a text are art, not glyphs; PrepareArt requests them below.
                if (piece.kind == TextRun::Kind::Sprite) {
                    continue;
                }
                // Outline and fill are separate textures made with separate fonts, so both are
                // requested. The results are dropped here, since the calls serve only to fill the
                // text cache.
                if (fonts.outlineFont != nullptr) {
                    _text->Piece(fonts.outlineFont, piece.value);
                }
                _text->Piece(fonts.font, piece.value);
            }
        }
    }
    // Stage ends no cache frame; only Draw does, once the prepared items have been used.
    PrepareArt(list);
}

void SdlDrawer::Draw(const DrawList& list) {
    SDL_Rect viewport{};
    // Read anew for each draw, so a resized window or another render target takes effect at once.
    SDL_RenderGetViewport(_renderer, &viewport);
    SetScale(list, static_cast<float>(viewport.w), static_cast<float>(viewport.h));

    const Color background = list.Background();
    // Without blending, the fill replaces what the last frame left; the list's own alpha is
    // ignored and 255 written instead.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    // Starts at 0, 0 even when the viewport is offset, because SDL draws relative to the
    // viewport's corner.
    const SDL_Rect whole{0, 0, viewport.w, viewport.h};
    SDL_RenderFillRect(_renderer, &whole);

    // Must follow SetScale, since the requested sizes are in target pixels.
    PrepareArt(list);
    for (const DrawCommand& command : list.Commands()) {
        // The overload is picked by the command's type, and list order is paint order: later
        // commands cover earlier ones.
        std::visit([this](const auto& drawable) { DrawOne(drawable); }, command);
    }
    // The frames end only after the last command, when no texture obtained during this draw is
    // needed any more.
    _art.EndFrame();
    _grey.EndFrame();
    if (_text) {
        _text->EndFrame();
    }
}

const DrawText& SdlDrawer::ScaledText(const DrawText& command, DrawText& scaledCopy) const {
    // At a scale of exactly 1 the command is returned as it is, which saves copying its runs.
    if (_scaleX == 1.0f && _scaleY == 1.0f) {
        return command;
    }
    scaledCopy = command;
    scaledCopy.rect = ToTarget(command.rect);
    // Font size follows the vertical scale alone, since glyphs have one size: with scales 2 and
    // 1.5, size 20 becomes 30 while the rectangle's width doubles.
    scaledCopy.fontSize = command.fontSize * _scaleY;
    return scaledCopy;
}

void SdlDrawer::PrepareArt(const DrawList& list) {
    // The requests hold addresses of strings in the list and in the layouts, not copies, so both
    // must stay in place until Prepare returns. Clearing first discards the addresses from the
    // previous list.
    _requests.clear();
    for (const DrawCommand& command : list.Commands()) {
        if (const auto* image = std::get_if<DrawImage>(&command)) {
            if (image->color.a > 0.0f && !image->sprite.empty()) {
                const Rect target = ToTarget(image->rect);
                _requests.push_back({&image->sprite, PixelExtent(target.width), PixelExtent(target.height)});
            }
        } else if (const auto* text = std::get_if<DrawText>(&command)) {
            const bool hasSprite = std::any_of(text->runs.begin(), text->runs.end(), [](const TextRun& run) {
                return run.kind == TextRun::Kind::Sprite;
            });
            // Texts without sprites are left out here, so they are not laid out just to find that
            // they need no art.
            if (!_text || !hasSprite || text->color.a <= 0.0f) {
                continue;
            }
            DrawText scaledCopy;
            // Sprite sizes are known only after layout, which works on the scaled text, so the
            // piece rectangles are already in target pixels and are not scaled again.
            const TextLayoutResult& layout = _text->Layout(ScaledText(*text, scaledCopy), _art);
            for (const TextPiece& piece : layout.pieces) {
                if (piece.kind == TextRun::Kind::Sprite) {
                    _requests.push_back(
                        {&piece.value, PixelExtent(piece.rect.width), PixelExtent(piece.rect.height)});
                }
            }
        }
    }
    _art.Prepare(_requests);
}

void SdlDrawer::DrawOne(const DrawRect& command) {
    if (command.color.a <= 0.0f) {
        return;
    }
    const SDL_FRect rect = ToSdl(ToTarget(command.rect));
    // Set for each rectangle because the draw blend mode is renderer state, and Draw leaves it at
    // none after the background.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, ToByte(command.color.r), ToByte(command.color.g),
                           ToByte(command.color.b), ToByte(command.color.a));
    SDL_RenderFillRectF(_renderer, &rect);
}

void SdlDrawer::DrawOne(const DrawImage& command) {
    if (command.color.a <= 0.0f) {
        return;
    }
    // A fill amount of 1 or more takes the plain path below, which can draw the whole image
    // without building geometry.
    const bool filled = command.fill != FillMethod::None && command.fillAmount < 1.0f;
    if (filled && command.fillAmount <= 0.0f) {
        return;
    }
    const Rect target = ToTarget(command.rect);
    // The size is rounded exactly as in PrepareArt, so the image prepared there is the one asked
    // for here.
    SDL_Texture* texture = _art.Get(command.sprite, PixelExtent(target.width), PixelExtent(target.height));
    // The placeholder keeps its own colours so a missing image cannot be tinted away.
    const bool placeholder = texture == _art.Placeholder();
    const Uint8 r = placeholder ? 255 : ToByte(command.color.r);
    const Uint8 g = placeholder ? 255 : ToByte(command.color.g);
    const Uint8 b = placeholder ? 255 : ToByte(command.color.b);
    const Uint8 a = ToByte(command.color.a);

    // Below full saturation the grey copy is drawn, and the art's own colours over it as strongly as the
    // saturation asks.
    SDL_Texture* grey =
        command.saturation < 1.0f && !placeholder ? _grey.Of(texture, command.sprite) : nullptr;
    if (!filled) {
        const SDL_FRect dst = ToSdl(target);
        const auto copy = [&](SDL_Texture* source, Uint8 alpha) {
            // Colour and alpha modulation stay on a texture, and a cached texture may serve
            // several commands, so both are set before each copy rather than restored after it.
            SDL_SetTextureColorMod(source, r, g, b);
            SDL_SetTextureAlphaMod(source, alpha);
            if (command.rotationDegrees == 0.0f && !command.flipX) {
                SDL_RenderCopyF(_renderer, source, nullptr, &dst);
            } else {
                // The pivot is a fraction of the target size measured from its top-left corner:
                // (0.5, 1) on a 40 by 60 target turns the image around (20, 60), the middle of its
                // bottom edge.
                const SDL_FPoint centre{command.pivot.x * target.width, command.pivot.y * target.height};
                SDL_RenderCopyExF(_renderer, source, nullptr, &dst, command.rotationDegrees, &centre,
                                  command.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            }
        };
        CopySaturated(copy, texture, grey, command.color.a, command.saturation);
        if (command.flash > 0.0f && !placeholder) {
            // The same pixels once more, added: the sprite brightens towards white as the flash grows.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
            // The tint is removed for the added pass so that the art's own pixels brighten it. Its
            // strength follows the fade: alpha 0.5 with flash 0.5 adds at 64 of 255.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, ToByte(command.color.a * command.flash));
            const SDL_FPoint centre{command.pivot.x * target.width, command.pivot.y * target.height};
            SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, command.rotationDegrees, &centre,
                              command.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            // Put back because the texture is shared: left on add, its next use would brighten the
            // background instead of covering it.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        return;
    }

    DrawImage scaled = command;
    // The geometry is built from a copy in target pixels, so the vertices need no further scaling.
    scaled.rect = target;
    const FillGeometry geometry = BuildFillGeometry(scaled);
    if (geometry.indices.empty()) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(geometry.vertices.size());
    for (const FillVertex& vertex : geometry.vertices) {
        // Tint and fade travel in the vertices here, which is why the texture's own modulation is
        // set to neutral before the draw.
        vertices.push_back(SDL_Vertex{SDL_FPoint{vertex.position.x, vertex.position.y}, SDL_Color{r, g, b, a},
                                      SDL_FPoint{vertex.uv.x, vertex.uv.y}});
    }
    // A partly filled image (a bar, a ring) is drawn from one texture: the grey one below half saturation.
    SDL_Texture* filledTexture = grey != nullptr && command.saturation < 0.5f ? grey : texture;
    SDL_SetTextureColorMod(filledTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(filledTexture, 255);
    SDL_RenderGeometry(_renderer, filledTexture, vertices.data(), static_cast<int>(vertices.size()),
                       geometry.indices.data(), static_cast<int>(geometry.indices.size()));
}

// Needs _text to be set; both callers check that. The fonts are opened at the pixel size the
// layout settled on, not the command's size, so the glyphs fit the measured pieces.
SdlDrawer::TextFonts SdlDrawer::FontsOf(const DrawText& text) {
    TextFonts fonts;
    fonts.layout = &_text->Layout(text, _art);
    const int size = fonts.layout->pixelSize;
    fonts.font = _text->Font(size, text.bold);
    // The layout is filled in even on this path, so callers must test font, not layout, to know
    // whether to draw.
    if (fonts.font == nullptr) {
        return fonts;
    }
    // A transparent outline leaves outlineFont null, and the drawing and staging loops take that
    // as no outline.
    if (text.outline.a > 0.0f) {
        fonts.outlineWidth = TextCache::OutlineWidth(size);
        fonts.outlineFont = _text->Font(size, text.bold, fonts.outlineWidth);
    }
    return fonts;
}

void SdlDrawer::DrawOne(const DrawText& command) {
    if (!_text || command.color.a <= 0.0f || command.runs.empty()) {
        return;
    }
    DrawText scaledCopy;
    const DrawText& text = ScaledText(command, scaledCopy);

    const TextFonts fonts = FontsOf(text);
    if (fonts.font == nullptr) {
        return;
    }
    const TextLayoutResult& layout = *fonts.layout;
    TTF_Font* font = fonts.font;
    TTF_Font* outlineFont = fonts.outlineFont;
    const int outlineWidth = fonts.outlineWidth;

    const Uint8 alpha = ToByte(text.color.a);
    for (const TextPiece& piece : layout.pieces) {
        // Piece positions are relative to the text's rectangle, so its scaled corner is added to
        // each.
        const float x = text.rect.x + piece.rect.x;
        const float y = text.rect.y + piece.rect.y;
        if (piece.kind == TextRun::Kind::Sprite) {
            SDL_Texture* sprite =
                _art.Get(piece.value, PixelExtent(piece.rect.width), PixelExtent(piece.rect.height));
            SDL_Texture* grey = text.spriteSaturation < 1.0f && sprite != _art.Placeholder()
                                    ? _grey.Of(sprite, piece.value)
                                    : nullptr;
            const SDL_FRect dst{x, y, piece.rect.width, piece.rect.height};
            const auto copy = [&](SDL_Texture* source, Uint8 spriteAlpha) {
                // Sprites in a text keep their own colours; only the text's alpha reaches them.
                SDL_SetTextureColorMod(source, 255, 255, 255);
                SDL_SetTextureAlphaMod(source, spriteAlpha);
                SDL_RenderCopyF(_renderer, source, nullptr, &dst);
            };
            CopySaturated(copy, sprite, grey, text.color.a, text.spriteSaturation);
            continue;
        }
        if (outlineFont != nullptr) {
            // Drawn before the fill of the same piece, so the glyphs cover the inner part of the
            // outline. If its texture is missing, the plain glyphs are still drawn.
            const TextCache::PieceTexture outline = _text->Piece(outlineFont, piece.value);
            if (outline.texture != nullptr) {
                SDL_SetTextureColorMod(outline.texture, ToByte(text.outline.r), ToByte(text.outline.g),
                                       ToByte(text.outline.b));
                // The two alphas are multiplied so the outline fades along with its text: 0.5 and
                // 0.5 give 64 of 255.
                SDL_SetTextureAlphaMod(outline.texture, ToByte(text.outline.a * text.color.a));
                // An outlined rendering is larger by the outline width on each side, so it starts
                // that much further up and left: width 2 at (100, 50) is placed at (98, 48).
                const SDL_FRect dst{x - static_cast<float>(outlineWidth),
                                    y - static_cast<float>(outlineWidth), static_cast<float>(outline.width),
                                    static_cast<float>(outline.height)};
                SDL_RenderCopyF(_renderer, outline.texture, nullptr, &dst);
            }
        }
        const TextCache::PieceTexture glyphs = _text->Piece(font, piece.value);
        // Only this piece is skipped; the rest of the text goes on.
        if (glyphs.texture == nullptr) {
            continue;
        }
        SDL_SetTextureColorMod(glyphs.texture, ToByte(text.color.r), ToByte(text.color.g),
                               ToByte(text.color.b));
        SDL_SetTextureAlphaMod(glyphs.texture, alpha);
        // Takes the texture's own size rather than the piece's rectangle, so the glyphs are copied
        // pixel for pixel and not stretched.
        const SDL_FRect dst{x, y, static_cast<float>(glyphs.width), static_cast<float>(glyphs.height)};
        SDL_RenderCopyF(_renderer, glyphs.texture, nullptr, &dst);
    }
}

}  // namespace Engine::Sdl
