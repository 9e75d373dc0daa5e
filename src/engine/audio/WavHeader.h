#pragma once
// How long a WAV file plays, told by its header: a sound's length is needed long before (and whether or not)
// the sound is ever decoded.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// How many bytes of a file's start WavSeconds looks at; chunks before the samples beyond that are not
// followed.
inline constexpr std::size_t WavHeaderBytes = 4096;

// Seconds of sound in an uncompressed (integer or float PCM) WAV file whose first bytes are `head` and whose
// whole size is `fileSize`: whole sample frames of the data chunk, as far as the file holds them. Nothing
// for another encoding or a header that cannot be read, so the caller decodes the file instead.
std::optional<double> WavSeconds(std::string_view head, std::uintmax_t fileSize);

// The same for a file on disk; nothing when it cannot be read either.
std::optional<double> WavFileSeconds(const std::filesystem::path& file);

}  // namespace Engine
