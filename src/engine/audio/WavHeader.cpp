/*
 * Works out how long a WAV file plays from its first bytes. WavFileSeconds reads those bytes and
 * the file's size, and WavSeconds walks the chunks, keeps the rate and frame size from the format
 * chunk and divides the data chunk's length by them. Whatever it cannot read gives no value.
 */
#include "engine/audio/WavHeader.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace Engine {

namespace {

// Lowest byte first, whatever the machine's own order: 44 AC 00 00 in hex gives 44100. The cast to
// unsigned char keeps bytes from 80 up from being sign-extended. The caller makes sure four bytes
// are there.
std::uint32_t Little32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

std::uint16_t Little16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

constexpr std::uint16_t IntegerPcm = 1;
constexpr std::uint16_t FloatPcm = 3;

}  // namespace

std::optional<double> WavSeconds(std::string_view head, std::uintmax_t fileSize) {
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::uint32_t rate = 0;
    std::uint16_t frameBytes = 0;
    // Chunks follow one another, each an id, a size and its bytes padded to an even length.
    std::size_t at = 12;
    while (at + 8 <= head.size()) {
        const std::string_view id = head.substr(at, 4);
        const std::uint32_t size = Little32(head, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            // Only the first 16 bytes of the format chunk are used; a longer one is passed over by
            // its stated size.
            if (size < 16 || body + 16 > head.size()) {
                return std::nullopt;
            }
            const std::uint16_t format = Little16(head, body);
            if (format != IntegerPcm && format != FloatPcm) {
                return std::nullopt;  // compressed or extensible: the decoder knows
            }
            rate = Little32(head, body + 4);
            // Bytes per frame over all channels, such as 4 for 16-bit stereo.
            frameBytes = Little16(head, body + 12);
        } else if (id == "data") {
            // A data chunk ahead of the format chunk finds the rate still 0. The last test keeps
            // the unsigned subtraction below from wrapping round.
            if (rate == 0 || frameBytes == 0 || body > fileSize) {
                return std::nullopt;
            }
            // A file cut short plays what it holds.
            const std::uintmax_t bytes = std::min<std::uintmax_t>(size, fileSize - body);
            // The integer division drops an incomplete last frame: 176403 bytes in frames of 4 are
            // 44100 frames, 1 second at 44100 Hz.
            return static_cast<double>(bytes / frameBytes) / static_cast<double>(rate);
        }
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

std::optional<double> WavFileSeconds(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) {
        return std::nullopt;
    }
    std::string head(WavHeaderBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer would otherwise leave zero bytes at the end to be read as
    // chunks.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return WavSeconds(head, size);
}

}  // namespace Engine
