#pragma once
// Stored texts are meant to be UTF-8, but a damaged save can hold any bytes. These let such a text be shown
// and written out without the JSON printer refusing it.

#include <string>
#include <string_view>

namespace Engine {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The text in double quotes with JSON's escapes, and every byte that is not part of a well-formed UTF-8
// sequence as \xNN: "caf\xE9".
std::string QuoteEscaped(std::string_view text);

// Two lower-case hex digits per byte, and back (false when the text is not an even run of hex digits).
std::string ToHex(std::string_view bytes);
bool FromHex(std::string_view hex, std::string& bytes);

}  // namespace Engine
