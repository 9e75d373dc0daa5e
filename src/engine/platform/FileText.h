#pragma once
// Reading and writing whole files with every failure named by its real cause (the system's own text, e.g.
// "Permission denied", "No space left on device"), so a caller never mistakes an unreadable file for an empty
// one or a failed write for a written file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The whole file, or nothing with the reason in `error`: it is missing, cannot be opened or read, is a folder
// or a special file, or holds more than maxBytes (checked before anything is read).
std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::string& error);

// Writes every byte to an open descriptor, retrying interrupted writes; 0, or the errno of the write
// that failed.
int WriteAll(int fd, std::string_view bytes);

// Writes the bytes as the whole file. A regular file (or a missing one) is written through a temporary file
// beside it, flushed to disk and renamed over it, so a failure leaves what was there; a symbolic link is
// followed. A device or a pipe (/dev/stdout) is written through as it is. Every write and the close are
// checked; false with the reason in `error` (the system's text, e.g. "No space left on device"). New files
// get `mode` less the process's umask.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                         unsigned mode = 0666);

}  // namespace Engine
