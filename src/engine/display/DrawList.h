#pragma once
// The boundary between the engine's scene walk and a drawing backend: one frame as an ordered list of
// screen-space commands (painter's order: later commands draw over earlier ones). The UI and world collectors
// fill it; the SDL backend draws it to a window or an offscreen target; tests read it directly.
//
// Screen space: pixels, origin at the top-left corner, y down.

#include <string>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace Engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A sprite (an art asset by name, e.g. "dish/MainDish_cooked" for content/art/dish/MainDish_cooked.svg)
// stretched into a rectangle, tinted and optionally partly filled (timer rings, bars).
struct DrawImage {
    std::string sprite;
    Rect rect;                     // screen pixels, before rotation
    Color color = Color::White();  // multiplied with the sprite; alpha includes canvas-group alpha
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;       // 0..1 of the sprite shown
    bool fillClockwise = true;     // radial: direction; horizontal/vertical: false fills from the right/top
    float rotationDegrees = 0.0f;  // clockwise on screen, about the rectangle's pivot
    Vector2 pivot{0.5f, 0.5f};     // in the rectangle, 0..1 from its top-left corner
    bool flipX = false;
    bool flipY = false;
    bool preserveAspect = false;  // fit the sprite's own aspect ratio inside the rectangle, centred
    float flash = 0.0f;       // 0..1: the sprite drawn once more on top, added, this strong (a bright flash)
    float saturation = 1.0f;  // 1: the art's own colours; 0: drawn in greys (a button that cannot act)

    bool operator==(const DrawImage&) const = default;
};

// A solid rectangle (input blockers made visible, placeholders, panels without art).
struct DrawRect {
    Rect rect;
    Color color = Color::White();

    bool operator==(const DrawRect&) const = default;
};

// One piece of a rich text: plain text, an inline sprite (a `<sprite="Name" index=0>` tag), or a line break.
struct TextRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string value;  // the text, or the sprite asset name
    int index = 0;      // a sprite tag's index

    bool operator==(const TextRun&) const = default;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct DrawText {
    std::vector<TextRun> runs;
    Rect rect;
    float fontSize = 24.0f;  // pixels
    Color color = Color::Black();
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool bold = false;
    Color outline = Color::Clear();  // alpha 0: no outline
    float spriteSaturation = 1.0f;   // the inline sprites' saturation (see DrawImage::saturation)

    bool operator==(const DrawText&) const = default;
};

using DrawCommand = std::variant<DrawImage, DrawRect, DrawText>;

class DrawList {
public:
    void Clear() { _commands.clear(); }
    void Add(DrawCommand command) { _commands.push_back(std::move(command)); }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    std::size_t Size() const { return _commands.size(); }

    Vector2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vector2 size) { _screenSize = size; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    // Two lists are equal when they would draw the same pixels: same commands, screen size and background.
    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawCommand> _commands;
    Vector2 _screenSize{1280.0f, 720.0f};
    Color _background = Color::FromHex(0x87CEEB);
};

// A drawing backend: the window build's SDL renderer, or an offscreen one for screenshots.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace Engine
