/*
 * Holds a label's string, the runs parsed from it and the settings for its look. The inline
 * setters only store a value, and Draw is const, so drawing leaves these fields as they are.
 */
#pragma once
// A text label: a rich-text string (see RichText.h), font size in canvas units, colour and alignment.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    Text() { _color = Color::Black(); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // The parsed runs of the current text.
    const std::vector<TextRun>& Runs() const { return _runs; }

    float FontSize() const { return _fontSize; }
    // Zero, negative and NaN sizes all fail the comparison and become 1, so the stored size is
    // always positive.
    void SetFontSize(float size) { _fontSize = size > 0 ? size : 1.0f; }
    TextAlign Alignment() const { return _align; }
    void SetAlignment(TextAlign align) { _align = align; }
    TextVerticalAlign VerticalAlignment() const { return _verticalAlign; }
    void SetVerticalAlignment(TextVerticalAlign align) { _verticalAlign = align; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    Color Outline() const { return _outline; }
    void SetOutline(Color color) { _outline = color; }

    void Draw(UIDrawContext& context) const override;

private:
    std::string _text;
    // Must change together with _text; a reference obtained from Runs() sees the new runs after
    // the text changes.
    std::vector<TextRun> _runs;
    float _fontSize = 36.0f;
    TextAlign _align = TextAlign::Center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    bool _wrap = true;
    bool _bold = false;
    Color _outline = Color::Clear();
};

}  // namespace Engine
