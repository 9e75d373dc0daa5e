/*
 * Checks that an on-disk image cache returns the stored pixels only for the hash and requested
 * size they were written under, and tells a missing file from a damaged one. The fixture gives
 * each test a temp folder that does not exist until the test or a cache write makes it. Tests
 * build pixels with Gradient and store them with Write; some then alter the file at the FileFor
 * path through FileBytes and SetFileBytes before calling Read.
 */
#include "engine/sdl/ArtDiskCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace Engine::Sdl;

namespace {

using ReadStatus = ArtDiskCache::ReadStatus;

ArgbImage Gradient(int width, int height) {
    ArgbImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        // The product wraps as unsigned and the shift leaves 24 bits, so the alpha byte stays
        // 0xFF. For i = 1, 0x9E3779B1 becomes the pixel 0xFF9E3779.
        image.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8));
    }
    return image;
}

class ArtDiskCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::path(::testing::TempDir()) /
            ("zz_art_cache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, since an old file would upset the Absent
        // checks and the file count. A missing folder is no error here.
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string FileBytes(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    void SetFileBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path folder;
    const std::uint64_t hash = StableHash("<svg width=\"3\" height=\"2\"/>");
};

// The hash is part of the key of files that outlive the process, so a changed result would orphan
// every image already cached.
TEST(StableHashTest, IsFnv1aSoItStaysTheSameInEveryBuild) {
    EXPECT_EQ(StableHash(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(StableHash("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(StableHash("foobar"), 0x85944171f73967e8ULL);
}

TEST_F(ArtDiskCacheTest, AnImageReadsBackOnlyForItsContentAndSize) {
    const ArtDiskCache cache(folder);
    const ArgbImage image = Gradient(3, 2);
    std::string error;
    // The key holds the requested 4 x 2 while the image is 3 x 2, so the file must carry the
    // image's own size.
    ASSERT_TRUE(cache.Write(hash, 4, 2, image, &error)) << error;

    const ArtDiskCache::ReadResult hit = cache.Read(hash, 4, 2);
    EXPECT_EQ(hit.status, ReadStatus::Hit);
    EXPECT_EQ(hit.image.width, 3);  // the size rasterised for the 4 × 2 request
    EXPECT_EQ(hit.image.height, 2);
    EXPECT_EQ(hit.image.pixels, image.pixels);

    EXPECT_EQ(cache.Read(hash + 1, 4, 2).status, ReadStatus::Absent);  // the art changed
    EXPECT_EQ(cache.Read(hash, 8, 4).status, ReadStatus::Absent);      // another size
    // A cache built without a folder finds nothing and refuses writes; the error pointer may be
    // left out.
    EXPECT_EQ(ArtDiskCache().Read(hash, 4, 2).status, ReadStatus::Absent);
    EXPECT_FALSE(ArtDiskCache().Write(hash, 4, 2, image));
    // Nothing but the image itself is left in the folder (no temporary files).
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(ArtDiskCacheTest, ADamagedFileReadsAsDamagedAndIsReplacedByTheNextWrite) {
    const ArtDiskCache cache(folder);
    const ArgbImage image = Gradient(5, 4);
    const std::filesystem::path file = cache.FileFor(hash, 5, 4);
    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
    };
    const Case cases[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut in its header", [](std::string bytes) { return bytes.substr(0, 20); }},
        {"cut in its pixels", [](std::string bytes) { return bytes.substr(0, bytes.size() - 3); }},
        {"longer", [](std::string bytes) { return bytes + "x"; }},
        {"a flipped pixel bit",
         [](std::string bytes) {
             // The file keeps its length and its header, so only a check over the contents can
             // notice this change.
             bytes[bytes.size() - 7] = static_cast<char>(bytes[bytes.size() - 7] ^ 0x10);
             return bytes;
         }},
        {"another magic",
         [](std::string bytes) {
             bytes[0] = 'X';
             return bytes;
         }},
        {"a huge size",
         [](std::string bytes) {
             // The width 5 becomes 0x7F000005, or 2130706437. It is still positive as a signed
             // int, so a test for negative sizes would not stop it.
             bytes.replace(24 + 3, 1, "\x7F");  // the high byte of the stored width
             return bytes;
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(cache.Write(hash, 5, 4, image)) << c.name;
        // The file is read in full and closed before SetFileBytes truncates it, because the
        // argument is evaluated first.
        SetFileBytes(file, c.damage(FileBytes(file)));
        const ArtDiskCache::ReadResult read = cache.Read(hash, 5, 4);
        EXPECT_EQ(read.status, ReadStatus::Damaged) << c.name;
        EXPECT_FALSE(read.problem.empty()) << c.name;
        EXPECT_TRUE(read.image.pixels.empty()) << c.name;
        // Writes over the damaged file without deleting it first, which is how the cache recovers.
        ASSERT_TRUE(cache.Write(hash, 5, 4, image)) << c.name;
        EXPECT_EQ(cache.Read(hash, 5, 4).status, ReadStatus::Hit) << c.name;
    }
}

TEST_F(ArtDiskCacheTest, AFileCopiedUnderAnotherKeyIsNotTakenForIt) {
    const ArtDiskCache cache(folder);
    ASSERT_TRUE(cache.Write(hash, 5, 4, Gradient(5, 4)));
    // The copy is intact byte for byte, so only the key stored inside can show that it belongs to
    // another hash. The file exists, hence Damaged and not Absent.
    std::filesystem::copy_file(cache.FileFor(hash, 5, 4), cache.FileFor(hash + 1, 5, 4));
    EXPECT_EQ(cache.Read(hash + 1, 5, 4).status, ReadStatus::Damaged);
}

TEST_F(ArtDiskCacheTest, AFolderThatCannotBeMadeFailsTheWriteWithTheReason) {
    std::filesystem::create_directories(folder);
    // A plain file takes the place of a parent folder, so creating "art" below it has to fail.
    SetFileBytes(folder / "blocker", "a file where the cache folder should be");
    const ArtDiskCache cache(folder / "blocker" / "art");
    std::string error;
    EXPECT_FALSE(cache.Write(hash, 2, 2, Gradient(2, 2), &error));
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
    EXPECT_FALSE(cache.Write(hash, 2, 2, ArgbImage{2, 2, {1, 2, 3}}, &error));  // pixels missing
}

}  // namespace
