// The font the window draws with has a glyph for every character of every shipped text table, so no
// language shows missing-glyph boxes.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "SdlTestSupport.h"
#include "engine/content/ContentLoader.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlText.h"
#include "services/localization/LocaleStrings.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextTablesCheck.h"

namespace {

// The code points of UTF-8 text; a malformed byte counts as U+FFFD so it is reported too.
std::set<std::uint32_t> CodePoints(const std::string& text) {
    // A set, so a character repeated in a text is looked up in the font only once.
    std::set<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length: 0xC3 >> 5 is 6, so two bytes.
        // A stray continuation byte such as 0xA9 matches no pattern and gives 0.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // The length test also keeps text[i + k] below from reading past the end when the last
        // sequence is cut short.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            points.insert(0xFFFD);
            // Moves on by one byte only, so decoding picks up again at the next valid first byte.
            ++i;
            continue;
        }
        // The mask drops the length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. For
        // C3 A9, 0xC3 leaves 3, and (3 << 6) | 0x29 is 0xE9. A single byte is taken whole, as its
        // mask would cut off bit 6.
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.insert(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

TEST(FontCoverage, EveryShippedTableDrawsWithoutMissingGlyphs) {
    Engine::Sdl::SdlSubsystems sdl(0);
    ASSERT_FALSE(sdl.Failed()) << sdl.Error();
    const auto fonts = Engine::Sdl::FindFontFiles(SdlTest::TestDrawerOptions().fontsFolder);
    ASSERT_TRUE(fonts) << Engine::Sdl::FontSearchError(SdlTest::TestDrawerOptions().fontsFolder);
    const Engine::ContentLoader loader(std::filesystem::path(ZZ_SOURCE_DIR) / "content");
    const auto languages = Nixa::Localization::ShippedLanguages(loader);
    ASSERT_GE(languages.size(), 4u);
    // Without a bold file the regular one is simply checked twice.
    for (const auto& path : {fonts->regular, fonts->bold.empty() ? fonts->regular : fonts->bold}) {
        TTF_Font* font = TTF_OpenFont(path.string().c_str(), 24);
        ASSERT_NE(font, nullptr) << path << ": " << TTF_GetError();
        for (Engine::SystemLanguage language : languages) {
            Engine::ContentErrors errors;
            const auto text =
                loader.LoadTextNow(Nixa::Localization::LocalizationManager::TableAddress(language), errors);
            ASSERT_TRUE(text) << errors.ToString();
            // Gathers all the gaps of one table, so a single failure lists each character with its
            // key.
            std::string missing;
            const auto table = Nixa::Localization::LocaleStrings::Parse(*text);
            for (const auto& [key, value] : table.Entries()) {
                for (std::uint32_t point : CodePoints(Nixa::Localization::ExpandLineBreaks(value))) {
                    // A line break is never drawn as a glyph, so the font need not have one.
                    if (point != '\n' && !TTF_GlyphIsProvided32(font, point)) {
                        char code[16];
                        std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(point));
                        missing += code + (" in " + key);
                    }
                }
            }
            EXPECT_TRUE(missing.empty())
                << path << " " << Engine::SystemLanguageName(language) << ":" << missing;
        }
        TTF_CloseFont(font);
    }
}

}  // namespace
