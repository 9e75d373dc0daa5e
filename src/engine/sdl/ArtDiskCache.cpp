/*
 * Stores rasterised images as files of a fixed header followed by raw pixels, and reads them back
 * only after checking every header field and the pixel checksum. Write builds the file under a
 * temporary name and renames it to the name FileFor gives, which is where Read looks. Both work
 * from their arguments and the folder set at construction, so calls need no particular order.
 */
#include "engine/sdl/ArtDiskCache.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine::Sdl {

namespace {

constexpr char Magic[8] = {'Z', 'Z', 'A', 'R', 'T', '\0', '\0', '1'};
// Larger images are not cached (and are not made: art is rasterised at most 4096 pixels a side).
constexpr int MaxSide = 8192;

// The fixed-size start of every cache file; the pixels follow.
struct Header {
    // Written and read as raw memory, so field order and widths are the file format: 8 + 8 + 4 × 4
    // + 8 = 40 bytes. After a layout change, old files are told apart only if Magic changes too.
    char magic[8];
    std::uint64_t contentHash;
    std::int32_t requestedWidth;
    std::int32_t requestedHeight;
    std::int32_t width;
    std::int32_t height;
    std::uint64_t pixelHash;
};

// FNV-1a's steps taken a pixel at a time rather than a byte at a time: images run to megabytes, and a
// checksum that finds damage needs no more.
std::uint64_t PixelHash(const std::vector<std::uint32_t>& pixels) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint32_t pixel : pixels) {
        hash ^= pixel;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string TemporaryName(const std::filesystem::path& file) {
    // Shared by every cache object in the process: the counter keeps threads apart, the process id
    // keeps processes apart.
    static std::atomic<unsigned> counter{0};
    std::ostringstream name;
    name << file.filename().string() << ".tmp-" << getpid() << "-" << counter.fetch_add(1);
    return name.str();
}

}  // namespace

std::uint64_t StableHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        // Without the cast, bytes from 0x80 up would sign-extend where char is signed, and the
        // hash, which names the files, would differ between platforms.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

ArtDiskCache::ArtDiskCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::filesystem::path ArtDiskCache::FileFor(std::uint64_t contentHash, int width, int height) const {
    char name[64];
    // Hash 0x2a at 64 by 32 gives 000000000000002a-64x32.argb. The longest possible name is 45
    // characters, so the buffer cannot cut it short.
    std::snprintf(name, sizeof name, "%016llx-%dx%d.argb", static_cast<unsigned long long>(contentHash),
                  width, height);
    return _folder / name;
}

ArtDiskCache::ReadResult ArtDiskCache::Read(std::uint64_t contentHash, int width, int height) const {
    ReadResult result;
    if (!Enabled()) {
        return result;
    }
    std::ifstream file(FileFor(contentHash, width, height), std::ios::binary);
    if (!file) {
        return result;
    }
    // Drops any pixels read so far, so a damaged result never carries a partial image.
    const auto damaged = [&result](std::string problem) {
        result.status = ReadStatus::Damaged;
        result.problem = std::move(problem);
        result.image = {};
        return result;
    };
    Header header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) {
        return damaged("shorter than its header");
    }
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0) {
        return damaged("not an art cache file");
    }
    // The file name already holds this key, but a file can be renamed or copied; the header
    // decides.
    if (header.contentHash != contentHash || header.requestedWidth != width ||
        header.requestedHeight != height) {
        return damaged("made for other art or another size");
    }
    // Must come before the resize: the size is still unverified, and these bounds cap the
    // allocation at 8192 × 8192 × 4 bytes, 256 MiB.
    if (header.width <= 0 || header.height <= 0 || header.width > MaxSide || header.height > MaxSide) {
        return damaged("a bad image size");
    }
    ArgbImage& image = result.image;
    image.width = header.width;
    image.height = header.height;
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    if (!file.read(reinterpret_cast<char*>(image.pixels.data()),
                   static_cast<std::streamsize>(image.pixels.size() * 4))) {
        return damaged("shorter than its pixels");
    }
    if (file.peek() != std::ifstream::traits_type::eof()) {
        return damaged("longer than its pixels");
    }
    if (PixelHash(image.pixels) != header.pixelHash) {
        return damaged("pixels do not match their checksum");
    }
    result.status = ReadStatus::Hit;
    return result;
}

bool ArtDiskCache::Write(std::uint64_t contentHash, int width, int height, const ArgbImage& image,
                         std::string* error) const {
    const auto fail = [error](std::string reason) {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return false;
    };
    if (!Enabled()) {
        return fail("no cache folder");
    }
    // The same bounds as in Read, so whatever is stored can be loaded again. The pixel count must
    // match because Read works out the length from width and height alone.
    if (image.width <= 0 || image.height <= 0 || image.width > MaxSide || image.height > MaxSide ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        return fail("not a whole image");
    }
    std::error_code code;
    std::filesystem::create_directories(_folder, code);
    if (code) {
        return fail("cannot create " + _folder.string() + ": " + code.message());
    }
    const std::filesystem::path target = FileFor(contentHash, width, height);
    // In the same folder as the target, so the rename stays within one file system and readers
    // meet either the old file or the complete new one.
    const std::filesystem::path temporary = _folder / TemporaryName(target);
    Header header{};
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.contentHash = contentHash;
    header.requestedWidth = width;
    header.requestedHeight = height;
    header.width = image.width;
    header.height = image.height;
    header.pixelHash = PixelHash(image.pixels);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(image.pixels.data()),
                   static_cast<std::streamsize>(image.pixels.size() * 4));
        // Closing flushes the buffer, so a full disk may show up only here; the check has to
        // follow it. A file that failed to open ends in the same branch.
        file.close();
        if (!file) {
            std::filesystem::remove(temporary, code);
            return fail("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, target, code);
    if (code) {
        std::filesystem::remove(temporary, code);
        return fail("cannot move " + temporary.string() + " into place: " + code.message());
    }
    return true;
}

}  // namespace Engine::Sdl
