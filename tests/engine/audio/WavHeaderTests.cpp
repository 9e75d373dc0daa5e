/*
 * Builds WAV headers byte by byte and checks the length in seconds that WavSeconds derives from
 * them. A Wav describes the fields, Header turns it into bytes, and the reader gets those bytes
 * together with the size of the whole file, so no sample data is needed. Headers it cannot judge
 * must give no value instead of a wrong one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/WavHeader.h"

using namespace Engine;

namespace {

// RIFF numbers are little-endian, so the lowest byte goes first: 44100, or 0xAC44, is written as
// 44 AC 00 00.
void Put32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}
void Put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

struct Wav {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::uint32_t dataBytes = 0;
    std::string chunkBefore;  // a whole chunk between "fmt " and "data"
};

// A file's header up to the start of its samples.
std::string Header(const Wav& wav) {
    std::string out = "RIFF";
    Put32(out, 0);  // readers take the chunks' own sizes
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, wav.format);
    Put16(out, wav.channels);
    Put32(out, wav.rate);
    // Bytes in one frame, a sample for every channel: 2 channels of 32 bits make 8.
    const auto frame = static_cast<std::uint16_t>(wav.channels * wav.bits / 8);
    Put32(out, wav.rate * frame);
    Put16(out, frame);
    Put16(out, wav.bits);
    out += wav.chunkBefore;
    out += "data";
    Put32(out, wav.dataBytes);
    return out;
}

std::string OddChunk() {
    std::string chunk = "LIST";
    // The stated size leaves out the padding byte. A reader that skips just 3 bytes would land on
    // the padding and miss the "data" chunk behind it.
    Put32(chunk, 3);
    return chunk + "abc" + '\0';  // padded to an even length
}

TEST(WavHeader, UncompressedFilesTellTheirLengthFromTheHeader) {
    struct Case {
        const char* name;
        Wav wav;
        std::uintmax_t samplesInFile;  // bytes of samples the file holds after its header
        double seconds;
    };
    // Seconds are whole frames divided by the rate. With 2-byte frames at 1000 Hz, 2001 bytes hold
    // 1000 frames, so 1.0 second; a header that promises 4000 bytes in a file with only 1000 gives
    // 500 frames, so 0.5.
    const std::vector<Case> cases = {
        {"16-bit mono", {1, 1, 22050, 16, 44100, ""}, 44100, 1.0},
        {"8-bit stereo", {1, 2, 8000, 8, 4000, ""}, 4000, 0.25},
        {"float stereo", {3, 2, 48000, 32, 384000, ""}, 384000, 1.0},
        {"a chunk of odd size before the samples", {1, 1, 22050, 16, 22050, OddChunk()}, 22050, 0.5},
        {"a part frame at the end does not count", {1, 1, 1000, 16, 2001, ""}, 2001, 1.0},
        {"a file cut short plays what it holds", {1, 1, 1000, 16, 4000, ""}, 1000, 0.5},
    };
    for (const Case& c : cases) {
        const std::string head = Header(c.wav);
        const std::optional<double> seconds = WavSeconds(head, head.size() + c.samplesInFile);
        ASSERT_TRUE(seconds.has_value()) << c.name;
        EXPECT_DOUBLE_EQ(*seconds, c.seconds) << c.name;
    }
}

TEST(WavHeader, WhatTheHeaderCannotTellIsLeftToTheDecoder) {
    Wav adpcm;
    adpcm.format = 2;
    adpcm.dataBytes = 1000;
    Wav noRate;
    noRate.rate = 0;
    noRate.dataBytes = 1000;
    const std::string whole = Header(Wav{1, 1, 22050, 16, 100, ""});
    struct Case {
        const char* name;
        std::string head;
    };
    // The cuts follow the layout: 24 bytes end 4 bytes into the 16 of the format chunk, and
    // dropping the last 8 removes "data" and its size.
    const std::vector<Case> cases = {
        {"a compressed encoding", Header(adpcm)},
        {"no sample rate", Header(noRate)},
        {"not a RIFF file", "OggS" + whole.substr(4)},
        {"a RIFF file of another kind", whole.substr(0, 8) + "AVI " + whole.substr(12)},
        {"no data chunk in the bytes read", whole.substr(0, whole.size() - 8)},
        {"a format chunk cut short", whole.substr(0, 24)},
        {"too short to be a header", "RIFF"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(WavSeconds(c.head, c.head.size() + 100).has_value()) << c.name;
    }
    // A file that cannot be opened gives no value either.
    EXPECT_FALSE(WavFileSeconds("/no/such/file.wav").has_value());
}

}  // namespace
