// Every text a window layout names fits its box in every shipped language with the window's own font: a
// label may shrink to fit (down to the smallest share the text drawing allows), but never spills out of
// its box over the panel's edge, the title above it or the button beside it; on a pill-shaped button it
// keeps a margin inside the rounded ends too.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/ContentErrors.h"
#include "engine/content/ContentLoader.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/TextLayout.h"
#include "engine/ui/RichText.h"
#include "services/localization/LocaleStrings.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextTablesCheck.h"
#include "services/ui/UiLayout.h"

namespace {

// Fonts opened once per pixel size and face, with the widths of the pieces measured so far.
class FontSet {
public:
    explicit FontSet(Engine::Sdl::FontFiles files) : _files(std::move(files)) {}
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet() {
        for (auto& [key, font] : _fonts) {
            TTF_CloseFont(font);
        }
    }

    Engine::Sdl::TextMetrics Metrics(int pixelSize, bool bold) {
        TTF_Font* font = Open(pixelSize, bold);
        auto* widths = &_widths[font];
        Engine::Sdl::TextMetrics metrics;
        metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
        metrics.measure = [font, widths](std::string_view piece) -> float {
            const std::string key(piece);
            auto known = widths->find(key);
            if (known == widths->end()) {
                int width = 0;
                int height = 0;
                TTF_SizeUTF8(font, key.c_str(), &width, &height);
                known = widths->emplace(key, width).first;
            }
            return static_cast<float>(known->second);
        };
        metrics.spriteWidth = [](const std::string&, float height) { return height; };
        return metrics;
    }

private:
    TTF_Font* Open(int pixelSize, bool bold) {
        const std::pair<int, bool> key{pixelSize, bold};
        auto found = _fonts.find(key);
        if (found != _fonts.end()) {
            return found->second;
        }
        const bool boldFile = bold && !_files.bold.empty();
        TTF_Font* font = TTF_OpenFont((boldFile ? _files.bold : _files.regular).string().c_str(), pixelSize);
        if (font != nullptr && bold && !boldFile) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        EXPECT_NE(font, nullptr) << TTF_GetError();
        return _fonts.emplace(key, font).first->second;
    }

    Engine::Sdl::FontFiles _files;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    std::unordered_map<TTF_Font*, std::unordered_map<std::string, int>> _widths;
};

// The buttons drawn as pills: a bar with half-circle ends as tall as the button.
bool IsPillButton(const Zuzuvidi::UiWidgetLayout& widget) {
    return widget.image && (widget.image->sprite == "ui/common/button_green" ||
                            widget.image->sprite == "ui/common/button_orange");
}

struct LabelBox {
    std::string path;
    std::string key;
    Engine::Vector2 size;  // canvas units
    float fontSize = 0.0f;
    bool bold = true;
    // On a pill button: the pill's size and the label's centre from the pill's centre.
    std::optional<Engine::Vector2> pill;
    Engine::Vector2 centreOnPill;
};

// The keyed texts of a widget tree with their box sizes; a stretched side takes its share of the parent.
void CollectLabels(const Zuzuvidi::UiWidgetLayout& widget, const std::string& parentPath,
                   Engine::Vector2 parentSize, bool parentIsPill, std::vector<LabelBox>& labels) {
    const Engine::Vector2 size{parentSize.x * (widget.anchorMax.x - widget.anchorMin.x) + widget.size.x,
                               parentSize.y * (widget.anchorMax.y - widget.anchorMin.y) + widget.size.y};
    const std::string path = parentPath.empty() ? widget.name : parentPath + "/" + widget.name;
    if (widget.text && !widget.text->key.empty()) {
        LabelBox label{path, widget.text->key, size, widget.text->fontSize, widget.text->bold, {}, {}};
        if (parentIsPill) {
            // The pivot sits at the anchors' point plus the position; the box's centre follows from it.
            const auto along = [](float min, float max, float t) { return min + (max - min) * t; };
            const Engine::Vector2 pivotPoint{
                parentSize.x * along(widget.anchorMin.x, widget.anchorMax.x, widget.pivot.x) +
                    widget.position.x,
                parentSize.y * along(widget.anchorMin.y, widget.anchorMax.y, widget.pivot.y) +
                    widget.position.y};
            label.pill = parentSize;
            label.centreOnPill = {pivotPoint.x + (0.5f - widget.pivot.x) * size.x - parentSize.x / 2,
                                  pivotPoint.y + (0.5f - widget.pivot.y) * size.y - parentSize.y / 2};
        }
        labels.push_back(label);
    }
    for (const auto& child : widget.children) {
        CollectLabels(child, path, size, IsPillButton(widget), labels);
    }
}

// Whether a point (from the pill's centre) is inside a pill of this size shrunk by a margin all round.
bool InsidePill(Engine::Vector2 point, Engine::Vector2 pill, float margin) {
    const float radius = pill.y / 2 - margin;
    const float straight = std::max(0.0f, pill.x / 2 - pill.y / 2);
    const float x = std::fabs(point.x);
    const float y = std::fabs(point.y);
    if (y > radius) {
        return false;
    }
    return x <= straight || (x - straight) * (x - straight) + y * y <= radius * radius;
}

// A placeholder takes a two-digit number, the width of a typical count or price.
std::string WithPlaceholdersFilled(std::string text) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        text.replace(open, close - open + 1, "88");
    }
    return text;
}

TEST(LayoutTextFit, EveryLayoutTextFitsItsBoxInEveryLanguageOnA720pScreen) {
    Engine::Sdl::SdlSubsystems sdl(0);
    ASSERT_FALSE(sdl.Failed()) << sdl.Error();
    const auto files = Engine::Sdl::FindFontFiles(SdlTest::TestDrawerOptions().fontsFolder);
    ASSERT_TRUE(files) << Engine::Sdl::FontSearchError(SdlTest::TestDrawerOptions().fontsFolder);
    FontSet fonts(*files);

    const std::filesystem::path contentRoot = std::filesystem::path(ZZ_SOURCE_DIR) / "content";
    const Engine::ContentLoader loader(contentRoot);
    std::vector<LabelBox> labels;
    for (const auto& entry : std::filesystem::directory_iterator(contentRoot / "layouts")) {
        const std::string address = "layouts/" + entry.path().filename().string();
        Engine::ContentErrors errors;
        const auto text = loader.LoadTextNow(address, errors);
        ASSERT_TRUE(text) << errors.ToString();
        const auto layout = Zuzuvidi::LoadUiLayout(*text, address, errors);
        ASSERT_TRUE(layout) << errors.ToString();
        for (const auto& widget : layout->widgets) {
            CollectLabels(widget, address, {1920.0f, 1080.0f}, false, labels);
        }
    }
    ASSERT_FALSE(labels.empty());

    // A 1280 x 720 window draws the 1920 x 1080 canvas at two thirds.
    constexpr float Scale = 720.0f / 1080.0f;
    for (Engine::SystemLanguage language : Nixa::Localization::ShippedLanguages(loader)) {
        Engine::ContentErrors errors;
        const auto tableText =
            loader.LoadTextNow(Nixa::Localization::LocalizationManager::TableAddress(language), errors);
        ASSERT_TRUE(tableText) << errors.ToString();
        const auto table = Nixa::Localization::LocaleStrings::Parse(*tableText);
        for (const LabelBox& label : labels) {
            const std::string* value = table.Find(label.key);
            if (value == nullptr) {
                continue;  // a missing key is the text tables check's finding
            }
            const Engine::Rect rect{0.0f, 0.0f, label.size.x * Scale, label.size.y * Scale};
            const auto runs =
                Engine::ParseRichText(WithPlaceholdersFilled(Nixa::Localization::ExpandLineBreaks(*value)));
            const int pixelSize = Engine::Sdl::TextCache::PixelSize(label.fontSize * Scale);
            const auto layout = Engine::Sdl::LayoutTextToFit(
                runs, rect, Engine::TextAlign::Center, Engine::TextVerticalAlign::Middle, true, pixelSize,
                [&](int size) { return fonts.Metrics(size, label.bold); });
            const auto lineHeight = fonts.Metrics(layout.pixelSize, label.bold).lineHeight;
            const float height = lineHeight * static_cast<float>(layout.lineCount - 1) +
                                 std::min(lineHeight, static_cast<float>(layout.pixelSize));
            EXPECT_TRUE(layout.size.x <= rect.width + 0.5f && height <= rect.height + 0.5f)
                << Engine::SystemLanguageName(language) << " " << label.path << " (" << label.key << ", "
                << label.size.x << " x " << label.size.y << "): \"" << *value << "\" needs "
                << std::lround(layout.size.x) << " x " << std::lround(height) << " px in a "
                << std::lround(rect.width) << " x " << std::lround(rect.height) << " px box";
            if (label.pill) {
                // On a pill the text also keeps clear of the rounded ends: every corner of its block stays a
                // tenth of the pill's height inside the outline.
                const Engine::Vector2 pill{label.pill->x * Scale, label.pill->y * Scale};
                const Engine::Vector2 centre{label.centreOnPill.x * Scale, label.centreOnPill.y * Scale};
                bool inside = true;
                for (const float sx : {-0.5f, 0.5f}) {
                    for (const float sy : {-0.5f, 0.5f}) {
                        inside = inside && InsidePill({centre.x + sx * layout.size.x, centre.y + sy * height},
                                                      pill, pill.y / 10);
                    }
                }
                EXPECT_TRUE(inside) << Engine::SystemLanguageName(language) << " " << label.path << " ("
                                    << label.key << "): \"" << *value << "\" needs "
                                    << std::lround(layout.size.x) << " x " << std::lround(height)
                                    << " px and touches the rounded ends of a " << std::lround(pill.x)
                                    << " x " << std::lround(pill.y) << " px button";
            }
        }
    }
}

}  // namespace
