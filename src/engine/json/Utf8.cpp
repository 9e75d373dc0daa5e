/*
 * Checks and prints byte strings that may not be valid UTF-8, and converts bytes to and from
 * hexadecimal. IsValidUtf8 and QuoteEscaped walk the text with the same sequence check, one
 * stopping at the first bad byte, the other writing it as an escape and going on.
 */
#include "engine/json/Utf8.h"

#include <cstdint>
#include <cstdio>

namespace Engine {
namespace {

// The length of the well-formed UTF-8 sequence at `i`, or 0 when the byte there does not start one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    // Unsigned, because a plain char may be negative from 0x80 up and would fail the range
    // comparisons.
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80;   // the range of the second byte, narrowed to exclude overlong forms,
    std::uint8_t high = 0xBF;  // surrogates and values past U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // For example, ED A0 80 would decode to the surrogate U+D800, so after ED the second byte
        // may go no higher than 9F.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Continuation bytes, C0 and C1 (which could only begin overlong forms) and F5 upwards end
        // here.
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the text is refused before
    // its missing bytes are read.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

void AppendByteEscape(std::string& out, const char* format, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, value);
    out += escaped;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string QuoteEscaped(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        const char c = text[i];
        if (length == 0) {
            AppendByteEscape(out, "\\x%02X", static_cast<std::uint8_t>(c));
            // Moves on by a single byte, so a valid sequence right after a bad byte is still
            // recognised. A truncated E2 82 prints as \xE2\x82.
            ++i;
            continue;
        }
        if (length == 1) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (static_cast<std::uint8_t>(c) < 0x20) {
                        AppendByteEscape(out, "\\u%04x", static_cast<std::uint8_t>(c));
                    } else {
                        out += c;
                    }
            }
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out + "\"";
}

std::string ToHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto value = static_cast<std::uint8_t>(c);
        // High half first: byte 0x2F becomes "2f".
        hex += digits[value >> 4];
        hex += digits[value & 0x0F];
    }
    return hex;
}

bool FromHex(std::string_view hex, std::string& bytes) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    // An even length also guarantees that hex[i + 1] exists in the loop.
    if (hex.size() % 2 != 0) {
        return false;
    }
    std::string out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        // "2F" gives 2 * 16 + 15 = 47; both letter cases are accepted.
        out += static_cast<char>(high * 16 + low);
    }
    // Assigned only once every pair has been read, so a failure leaves the caller's bytes
    // untouched. Empty input succeeds with empty bytes.
    bytes = std::move(out);
    return true;
}

}  // namespace Engine
