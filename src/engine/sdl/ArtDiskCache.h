#pragma once
// Rasterised art kept on disk between runs, so a start does not rasterise again what an earlier one did. One
// file per image and size, named by a hash of the SVG's bytes and the requested size: changing the art or the
// size asks for another file. Each file carries that key and a checksum of its pixels; a file that is short,
// foreign or damaged reads as absent (and is written again by the caller), never as an error.
//
// Safe to use from several threads at once: it holds no mutable state, and files are written under a unique
// temporary name and renamed into place.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdl {

// Pixels as 32-bit ARGB words, row after row (SDL_PIXELFORMAT_ARGB8888).
struct ArgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// 64-bit FNV-1a: a stable hash of bytes (the same in every build and run).
std::uint64_t StableHash(std::string_view bytes);

class ArtDiskCache {
public:
    // An empty folder: no disk cache (every read misses, writes do nothing).
    explicit ArtDiskCache(std::filesystem::path folder = {});

    bool Enabled() const { return !_folder.empty(); }
    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path FileFor(std::uint64_t contentHash, int width, int height) const;

    enum class ReadStatus { Hit, Absent, Damaged };
    struct ReadResult {
        ReadStatus status = ReadStatus::Absent;
        ArgbImage image;
        std::string problem;  // what was wrong with a damaged file
    };
    // The image stored for this content and requested size.
    ReadResult Read(std::uint64_t contentHash, int width, int height) const;
    // Stores the image rasterised for this content and requested size; false and the reason when it cannot.
    bool Write(std::uint64_t contentHash, int width, int height, const ArgbImage& image,
               std::string* error = nullptr) const;

private:
    std::filesystem::path _folder;
};

}  // namespace Engine::Sdl
