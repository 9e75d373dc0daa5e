#pragma once
// The simulator's --assist argument: an assistant by name with an optional level from 0 ("SpeedUp:2").

#include <optional>
#include <string_view>

#include "common/Enums.h"

namespace Zuzuvidi {

struct SimAssist {
    GlimbleAssist assist = GlimbleAssist::None;
    int level = 0;
};

// Nothing for an unknown name, None or a level that is not a whole number from 0; an empty text is no
// assistant.
std::optional<SimAssist> ParseSimAssist(std::string_view text);

}  // namespace Zuzuvidi
