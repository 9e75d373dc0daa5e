#pragma once
// The rich text the game writes: plain text, inline sprite tags `<sprite="Name" index=0>` (the index is
// optional), and line breaks written as `<BR>` (any letter case) or as real line breaks. Anything else,
// including a malformed tag, stays plain text.

#include <string_view>
#include <vector>

#include "engine/display/DrawList.h"

namespace Engine {

std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace Engine
