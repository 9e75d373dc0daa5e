/*
 * Splits the text at its first colon into an assistant name and an optional level, refusing
 * anything it cannot read in full.
 */
#include "app/SimAssist.h"

#include <charconv>

#include "common/EnumTraits.h"

namespace Zuzuvidi {

std::optional<SimAssist> ParseSimAssist(std::string_view text) {
    if (text.empty()) {
        return SimAssist{};
    }
    const auto colon = text.find(':');
    const auto assist = ParseEnum<GlimbleAssist>(text.substr(0, colon));
    if (!assist || *assist == GlimbleAssist::None) {
        return std::nullopt;
    }
    SimAssist parsed{*assist, 0};
    if (colon != std::string_view::npos) {
        const std::string_view number = text.substr(colon + 1);
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed.level);
        // from_chars must consume every character, so "SpeedUp:2x" and "SpeedUp:" are refused,
        // while "SpeedUp:0" equals plain "SpeedUp".
        if (error != std::errc() || end != number.data() + number.size() || number.empty() ||
            parsed.level < 0) {
            return std::nullopt;
        }
    }
    return parsed;
}

}  // namespace Zuzuvidi
