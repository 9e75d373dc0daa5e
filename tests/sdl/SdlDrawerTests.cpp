/*
 * Draws small lists into an offscreen target and checks sampled pixels, logged messages and the
 * art cache's counters. A typical test builds a DrawList with ListOf and Image, renders it, and
 * compares PixelAt with the expected colour through Near, whose third argument loosens the match
 * for blended colours. Where a list goes to an OffscreenTarget, both have the same size, so list
 * coordinates can be read as pixel coordinates. The counters are read from one drawer's art cache,
 * so tests that expect exact counts start from a new target, and the disk cache tests also from a
 * new folder.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SdlTestSupport.h"
#include "engine/Log.h"
#include "engine/sdl/ArtPrefetch.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/sdl/SdlSystem.h"

using namespace Engine;
using namespace Engine::Sdl;
using SdlTest::Near;

namespace {

using SdlTest::Blue;
using SdlTest::Green;
using SdlTest::Red;
constexpr Color Magenta{1, 0, 1, 1};
constexpr Color Sky = Color::FromHex(0x87CEEB);

// The white default matters to the tests that leave it out: a pixel nothing was drawn on is
// expected to be white, and half-transparent colours are worked out over white.
DrawList ListOf(Vector2 size, Color background = Color::White()) {
    DrawList list;
    list.SetScreenSize(size);
    list.SetBackground(background);
    return list;
}

DrawImage Image(std::string sprite, Rect rect, Color color = Color::White()) {
    DrawImage image;
    image.sprite = std::move(sprite);
    image.rect = rect;
    image.color = color;
    return image;
}

class SdlDrawerTest : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so the target, its drawer and the art
    // counters start fresh. RasterisedCount can therefore be compared with exact numbers.
    OffscreenTarget target{200, 100, SdlTest::TestDrawerOptions()};
};

TEST_F(SdlDrawerTest, BackgroundRectsAndImagesLandWhereTheListPutsThem) {
    ASSERT_TRUE(target.Ok()) << target.Error();
    DrawList list = ListOf({200, 100}, Sky);
    list.Add(DrawRect{{10, 10, 30, 30}, Blue});
    list.Add(Image("test/square_red", {50, 10, 40, 40}));
    list.Add(Image("test/square_white", {100, 10, 40, 40}, Green));  // tinted
    list.Add(Image("", {150, 10, 40, 40}, Blue));                    // no sprite: a tinted rectangle
    // Over blue (0, 0, 1) the half-transparent white gives 0.5 × 1 + 0.5 × 0 = 0.5 for red and
    // green, while blue stays at 1. The sample at (25, 25) expects that mix.
    list.Add(DrawRect{{20, 20, 40, 10}, Color{1, 1, 1, 0.5f}});      // half-transparent over blue and sky
    const OffscreenFrame frame = target.Render(list);

    EXPECT_TRUE(Near(frame.PixelAt(2, 90), Sky));
    // The blue square spans 10 to 40 both ways and the overlay ends at y 30, so (15, 35) shows
    // blue unmixed.
    EXPECT_TRUE(Near(frame.PixelAt(15, 35), Blue));
    EXPECT_TRUE(Near(frame.PixelAt(70, 30), Red));
    EXPECT_TRUE(Near(frame.PixelAt(120, 30), Green));
    EXPECT_TRUE(Near(frame.PixelAt(170, 30), Blue));
    EXPECT_TRUE(Near(frame.PixelAt(25, 25), Color{0.5f, 0.5f, 1.0f, 1}, 0.03f));
    // Painter's order: the red image (drawn after the blue rect) is not under the white overlay at x 62.
    EXPECT_TRUE(Near(frame.PixelAt(62, 35), Red));
}

TEST_F(SdlDrawerTest, ImageAlphaAndRotation) {
    DrawList list = ListOf({200, 100});
    list.Add(Image("test/square_white", {10, 10, 40, 40}, Color{0, 0, 0, 0.5f}));
    DrawImage rotated = Image("test/halves_wide", {100, 25, 80, 40});
    // A half turn about the centre maps the rect onto itself, so the samples at x 110 and x 170
    // stay inside the image and just swap colours. The flipped image below it must give the same
    // two colours.
    rotated.rotationDegrees = 180.0f;  // the green half ends up on the left
    list.Add(rotated);
    DrawImage flipped = Image("test/halves_wide", {100, 70, 80, 20});
    flipped.flipX = true;
    list.Add(flipped);
    const OffscreenFrame frame = target.Render(list);

    // Black at alpha 0.5 over the white background leaves 0.5 in each channel. Eight bits cannot
    // hold exactly one half, hence the wider tolerance.
    EXPECT_TRUE(Near(frame.PixelAt(30, 30), Color{0.5f, 0.5f, 0.5f, 1}, 0.03f));
    EXPECT_TRUE(Near(frame.PixelAt(110, 45), Green));
    EXPECT_TRUE(Near(frame.PixelAt(170, 45), Blue));
    EXPECT_TRUE(Near(frame.PixelAt(110, 80), Green));
    EXPECT_TRUE(Near(frame.PixelAt(170, 80), Blue));
}

// A saturation below 1 draws the art's pixels in their greys (the same brightness), half of it halfway, and
// full saturation draws them as they are; the tint still multiplies the grey.
TEST_F(SdlDrawerTest, ImagesBelowFullSaturationDrawInGreys) {
    ASSERT_TRUE(target.Ok()) << target.Error();
    DrawList list = ListOf({200, 100});
    // Adds a 40 px red square at the given x. The four calls are 50 px apart, so each sample below
    // lies at x + 20, the middle of its square.
    const auto image = [&](float x, float saturation, Color tint) {
        DrawImage drawn = Image("test/square_red", {x, 10, 40, 40}, tint);
        drawn.saturation = saturation;
        list.Add(drawn);
    };
    image(10, 1.0f, Color::White());
    image(60, 0.0f, Color::White());
    image(110, 0.5f, Color::White());
    image(160, 0.0f, Color{0.5f, 0.5f, 0.5f, 1.0f});
    const OffscreenFrame frame = target.Render(list);

    // Pure red has no green or blue, so its grey is the luma weight of red alone.
    const float redGrey = 0.299f;
    EXPECT_TRUE(Near(frame.PixelAt(30, 30), Red));
    EXPECT_TRUE(Near(frame.PixelAt(80, 30), Color{redGrey, redGrey, redGrey, 1}, 0.03f));
    // Halfway between red (1, 0, 0) and its grey 0.299: the red channel is (1 + 0.299) / 2, about
    // 0.65, and the other two are 0.299 / 2, about 0.15.
    EXPECT_TRUE(
        Near(frame.PixelAt(130, 30), Color{(1.0f + redGrey) / 2, redGrey / 2, redGrey / 2, 1}, 0.03f));
    // The tint is applied after the greying: 0.299 × 0.5 is about 0.15 in all three channels.
    EXPECT_TRUE(Near(frame.PixelAt(180, 30), Color{redGrey / 2, redGrey / 2, redGrey / 2, 1}, 0.03f));
}

// One fill setting with the points that tell it apart from the others. A case may leave out
// points, so a quadrant that is not listed is simply not checked.
struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    bool clockwise;
    // Sample points in a 80 × 80 image at (10, 10), and whether each is drawn.
    std::vector<std::pair<Vector2, bool>> samples;
};

class SdlFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(SdlFillTest, ShowsOnlyTheFilledPart) {
    const FillCase& fill = GetParam();
    // SdlFillTest has no target of its own, unlike SdlDrawerTest, so the test makes one just large
    // enough for the image and a 10 px margin.
    OffscreenTarget target(100, 100, SdlTest::TestDrawerOptions());
    DrawList list = ListOf({100, 100});
    DrawImage image = Image("test/square_red", {10, 10, 80, 80});
    image.fill = fill.method;
    image.fillAmount = fill.amount;
    image.fillClockwise = fill.clockwise;
    list.Add(image);
    const OffscreenFrame frame = target.Render(list);
    for (const auto& [point, drawn] : fill.samples) {
        const Color pixel = frame.PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
        // The part left out by the fill must show the white background, which also catches a fill
        // that draws the remainder in some other colour.
        EXPECT_TRUE(Near(pixel, drawn ? Red : Color::White()))
            << fill.name << " at " << point.x << ", " << point.y;
    }
}

// Centre (50, 50); top-left, top-right, bottom-right, bottom-left quadrant samples.
const Vector2 TopLeft{30, 25};
const Vector2 TopRight{70, 25};
const Vector2 BottomRight{70, 75};
const Vector2 BottomLeft{30, 75};

// Radial fills start at the top of the centre line and sweep in the given direction. For the
// eighth, which covers 45 degrees, (60, 14) lies about 16 degrees clockwise from the top and is
// drawn, while (86, 40) lies about 74 degrees round and is not. For straight fills the clockwise
// flag picks the side: true fills from the left or bottom, false from the right or top. A vertical
// quarter of the 80 px image covers y 70 to 90, so y 85 is drawn and y 65 is not.
INSTANTIATE_TEST_SUITE_P(
    Fills, SdlFillTest,
    ::testing::Values(
        FillCase{"radial quarter clockwise",
                 FillMethod::Radial360,
                 0.25f,
                 true,
                 {{TopRight, true}, {BottomRight, false}, {BottomLeft, false}, {TopLeft, false}}},
        FillCase{"radial three quarters clockwise",
                 FillMethod::Radial360,
                 0.75f,
                 true,
                 {{TopRight, true}, {BottomRight, true}, {BottomLeft, true}, {TopLeft, false}}},
        FillCase{"radial quarter counter-clockwise",
                 FillMethod::Radial360,
                 0.25f,
                 false,
                 {{TopLeft, true}, {TopRight, false}, {BottomRight, false}}},
        FillCase{"radial eighth reaches the corner",
                 FillMethod::Radial360,
                 0.125f,
                 true,
                 {{{60, 14}, true}, {{86, 40}, false}}},
        FillCase{"radial empty", FillMethod::Radial360, 0.0f, true, {{TopRight, false}, {BottomLeft, false}}},
        FillCase{"radial full", FillMethod::Radial360, 1.0f, true, {{TopLeft, true}, {BottomLeft, true}}},
        FillCase{"horizontal half from the left",
                 FillMethod::Horizontal,
                 0.5f,
                 true,
                 {{TopLeft, true}, {BottomLeft, true}, {TopRight, false}}},
        FillCase{"horizontal half from the right",
                 FillMethod::Horizontal,
                 0.5f,
                 false,
                 {{TopLeft, false}, {TopRight, true}, {BottomRight, true}}},
        FillCase{"vertical quarter from the bottom",
                 FillMethod::Vertical,
                 0.25f,
                 true,
                 {{{50, 85}, true}, {{30, 65}, false}, {TopLeft, false}}},
        FillCase{"vertical half from the top",
                 FillMethod::Vertical,
                 0.5f,
                 false,
                 {{TopLeft, true}, {TopRight, true}, {BottomRight, false}}}),
    [](const ::testing::TestParamInfo<FillCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and the
        // names must differ within the suite. "radial quarter counter-clockwise" becomes
        // "radial_quarter_counter_clockwise", so two case names must not differ in punctuation
        // alone.
        std::string name = info.param.name;
        for (char& c : name) {
            // std::isalnum is undefined for negative values other than EOF, which a plain char can
            // hold, hence the cast.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST_F(SdlDrawerTest, MissingOrBadImagesDrawThePlaceholderAndAreReportedOnce) {
    // The sink has to exist before the first render, since that is when the messages are expected.
    CapturingLogSink log;
    DrawList list = ListOf({200, 100});
    list.Add(Image("test/no_such_image", {0, 0, 64, 64}, Blue));  // a tint does not hide it
    list.Add(Image("test/broken", {100, 0, 64, 64}));
    list.Add(Image("../../etc/passwd", {0, 70, 20, 20}));
    target.Render(list);
    const OffscreenFrame frame = target.Render(list);  // a second frame reports nothing new

    // 4 × 4 checker scaled to 64 px: cells of 16 px, magenta in the top-left one.
    EXPECT_TRUE(Near(frame.PixelAt(8, 8), Magenta));
    // Offset (24, 8) is the second cell of the first row, so black. (24, 24) is the second cell of
    // the second row, where the checker is magenta again.
    EXPECT_TRUE(Near(frame.PixelAt(24, 8), Color::Black()));
    EXPECT_TRUE(Near(frame.PixelAt(24, 24), Magenta));
    // The unreadable image starts at x 100, so 108 and 124 are the same offsets 8 and 24 into the
    // placeholder.
    EXPECT_TRUE(Near(frame.PixelAt(108, 8), Magenta));
    EXPECT_TRUE(Near(frame.PixelAt(124, 8), Color::Black()));
    // This image is 20 px wide, which makes the cells 5 px. Offset (2, 2) falls in the top-left
    // one.
    EXPECT_TRUE(Near(frame.PixelAt(2, 72), Magenta));

    // Two renders asked for each image twice, so a count of 1 shows that a failed name is
    // remembered from one frame to the next.
    EXPECT_EQ(log.Count("Art: missing image \"test/no_such_image\""), 1);
    EXPECT_EQ(log.Count("Art: cannot read image \"test/broken\""), 1);
    EXPECT_EQ(log.Count("Art: bad sprite name \"../../etc/passwd\""), 1);
}

TEST(SdlSpriteNames, OnlyRelativeNamesInsideTheArtFolderAreAccepted) {
    // A dot inside a name is fine, as "ui/btn.v2" shows. It is a whole segment of "." or ".." that
    // is refused.
    for (const char* good : {"dish/MainDish_cooked", "a", "ui/btn.v2"}) {
        EXPECT_TRUE(IsSafeSpriteName(good)) << good;
    }
    // Covers the empty name, absolute paths, parent and current folder segments, including one in
    // the middle of a path, empty segments from a doubled or trailing slash, and backslashes,
    // which would separate folders on Windows.
    for (const char* bad :
         {"", "/etc/passwd", "../x", "dish/../../x", "a//b", "a/", "./a", "c:\\x", "a\\b"}) {
        EXPECT_FALSE(IsSafeSpriteName(bad)) << bad;
    }
}

TEST(SdlArtSizes, SizesAreRoundedUpToAFewStepsPerOctave) {
    struct Case {
        int request;
        int bucket;
    };
    // Between 32 and 64 the steps are 8 wide, so 33 becomes 40; between 64 and 128 they are 16
    // wide, so 65 becomes 80 and 100 becomes 112. The ends are clamped: 0 gives 1, and a huge
    // request gives 4096.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 4}, Case{32, 32}, Case{33, 40}, Case{64, 64},
                          Case{65, 80}, Case{100, 112}, Case{1000, 1024}, Case{100000, 4096}}) {
        EXPECT_EQ(ArtCache::BucketSize(c.request), c.bucket) << c.request;
    }
}

TEST_F(SdlDrawerTest, AnSvgIsRasterisedOncePerSizeBucket) {
    DrawList list = ListOf({200, 100});
    list.Add(Image("test/coin", {0, 0, 40, 40}));
    // 39 rounds up to 40, the bucket of the first coin, while 90 lands in a larger one. That makes
    // two rasterisings for three images, and the second render adds none.
    list.Add(Image("test/coin", {50, 0, 39, 39}));  // same bucket
    list.Add(Image("test/coin", {100, 0, 90, 90}));
    target.Render(list);
    target.Render(list);
    EXPECT_EQ(target.Drawer()->Art().RasterisedCount(), 2);
}

// The aspect is width over height, 2 for the wide image. Asking for it must leave the counter at
// zero, so a caller can use it for layout without paying for a rasterised image.
TEST_F(SdlDrawerTest, AspectRatiosNeedNoRasterising) {
    EXPECT_FLOAT_EQ(target.Drawer()->Art().Aspect("test/halves_wide"), 2.0f);
    EXPECT_FLOAT_EQ(target.Drawer()->Art().Aspect("test/coin"), 1.0f);
    EXPECT_EQ(target.Drawer()->Art().RasterisedCount(), 0);
}

TEST_F(SdlDrawerTest, TextDrawsGlyphsInsideItsRectAndAlignsThem) {
    // Stops here when the drawer has no text support, since the pixel counts below would then fail
    // without saying why.
    ASSERT_NE(target.Drawer()->Text(), nullptr);
    // Returns the number of dark pixels, not of columns, with x from x0 up to but not including
    // x1. The two calls split the 200 px frame at x 100 with no column counted twice.
    auto darkColumns = [](const OffscreenFrame& frame, int x0, int x1) {
        int dark = 0;
        for (int x = x0; x < x1; ++x) {
            for (int y = 0; y < frame.Height(); ++y) {
                dark += SdlTest::IsDark(frame.PixelAt(x, y)) ? 1 : 0;
            }
        }
        return dark;
    };
    for (TextAlign align : {TextAlign::Left, TextAlign::Right}) {
        DrawList list = ListOf({200, 100});
        DrawText text;
        text.runs = {TextRun{TextRun::Kind::Text, "Hi", 0}};
        text.rect = {0, 0, 200, 100};
        text.fontSize = 30;
        text.align = align;
        list.Add(text);
        const OffscreenFrame frame = target.Render(list);
        const int left = darkColumns(frame, 0, 100);
        const int right = darkColumns(frame, 100, 200);
        if (align == TextAlign::Left) {
            EXPECT_GT(left, 20);
            // The zero on the far side is what proves the alignment. The minimum of 20 on the near
            // side shows that glyphs were drawn at all.
            EXPECT_EQ(right, 0);
        } else {
            EXPECT_EQ(left, 0);
            EXPECT_GT(right, 20);
        }
    }
}

TEST_F(SdlDrawerTest, ATextWithASpriteRunDrawsTheSpriteInline) {
    DrawList list = ListOf({200, 100});
    DrawText text;
    text.runs = {TextRun{TextRun::Kind::Text, "10 ", 0},
                 TextRun{TextRun::Kind::Sprite, "test/square_red", 0}};
    text.rect = {0, 0, 200, 100};
    text.fontSize = 40;
    text.align = TextAlign::Left;
    // Top alignment puts the first line at y 0, so a pixel's y can be compared directly with the
    // line height below.
    text.verticalAlign = TextVerticalAlign::Top;
    list.Add(text);
    const OffscreenFrame frame = target.Render(list);

    // Red pixels only right of the digits, within the first line.
    int redLeft = 0;
    int redRight = 0;
    int redBelowLine = 0;
    const float lineHeight = 47.0f;  // DejaVu Sans line skip at 40 px
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            if (!Near(frame.PixelAt(x, y), Red)) {
                continue;
            }
            // Two pixels of slack allow for rounding of the sprite's lower edge. The height test
            // comes first, so a red pixel below the line is counted there whatever its x.
            if (static_cast<float>(y) > lineHeight + 2) {
                ++redBelowLine;
            } else if (x < 40) {
                ++redLeft;
            } else {
                ++redRight;
            }
        }
    }
    EXPECT_EQ(redLeft, 0);
    // A square as high as the 47 px line has about 2200 pixels, so the bound of 1600 leaves room
    // for a slightly smaller sprite but not for one that is much too small.
    EXPECT_GT(redRight, 40 * 40);  // about a line-high square
    EXPECT_EQ(redBelowLine, 0);
}

TEST(SdlScreenshot, WritesAPngOfTheRequestedSizeScaledFromTheListsScreen) {
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "zz_sdl_screenshot" / "shot.png";
    // Removes the picture of an earlier run, which could otherwise be loaded in place of a new
    // one. The folder is not created here, so on a first run SaveScreenshot has to make it.
    std::filesystem::remove(path);
    DrawList list = ListOf({1280, 720}, Sky);
    // The output is a quarter of the list's size, so this rectangle starts at (160, 90) in the
    // file. (300, 170) is inside it, and (150, 170) lies 10 px to its left and must still be sky.
    list.Add(DrawRect{{640, 360, 640, 360}, Red});  // the bottom-right quarter
    ASSERT_TRUE(SaveScreenshot(list, {320, 180}, path, SdlTest::TestDrawerOptions()));

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 320);
    EXPECT_EQ(loaded->h, 180);
    // The pixel layout of a loaded PNG depends on the file. Converting to ARGB8888 fixes it, so
    // that the shifts by 16, 8 and 0 below pick out red, green and blue.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    auto pixel = [&](int x, int y) {
        // The pitch is in bytes and may include padding at the end of a row, so it is divided by
        // the 4 bytes of a pixel rather than replaced by the width.
        const std::uint32_t v = static_cast<const std::uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x];
        return Color{static_cast<float>((v >> 16) & 0xFF) / 255.0f,
                     static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f, 1};
    };
    EXPECT_TRUE(Near(pixel(10, 10), Sky));
    EXPECT_TRUE(Near(pixel(300, 170), Red));
    EXPECT_TRUE(Near(pixel(150, 170), Sky));
    // The pixel lambda reads argb by reference, so both surfaces are freed after its last use.
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
}

TEST(SdlScreenshot, AnUnwritablePathOrBadSizeIsReportedNotThrown) {
    CapturingLogSink log;
    DrawList list = ListOf({100, 100});
    EXPECT_FALSE(SaveScreenshot(list, {0, 100}, "/tmp/zz_never.png"));
    EXPECT_TRUE(
        log.Contains("Screenshot: cannot draw offscreen: bad size 0x100 (each side 16 to 8192 pixels"));
    // 16 is the smallest side allowed, so the size passes and the failure has to come from the
    // path. On Linux no folder can be created under /proc, not even by root.
    EXPECT_FALSE(SaveScreenshot(list, {16, 16}, "/proc/zz_no/such/folder/x.png"));
    EXPECT_TRUE(log.Contains("Screenshot: cannot write /proc/zz_no/such/folder/x.png"));
}

}  // namespace

namespace {

// Every shipped SVG must be readable by the rasteriser; one it cannot parse would show as the placeholder in
// game.
TEST(SdlContentArt, EveryShippedSvgRasterises) {
    const std::filesystem::path root = std::filesystem::path(ZZ_SOURCE_DIR) / "content" / "art";
    OffscreenTarget target(64, 64, SdlTest::TestDrawerOptions());
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        // Turns a file's path into the name a draw list would use: test/coin.svg below the art
        // root becomes "test/coin".
        const std::string sprite =
            std::filesystem::relative(entry.path(), root).replace_extension("").string();
        if (sprite == "test/broken") {
            continue;  // the unreadable-file fixture
        }
        ++checked;
        // Get makes the art try the file, so it must come before IsMissing. The returned image is
        // not needed.
        target.Drawer()->Art().Get(sprite, 32, 32);
        EXPECT_FALSE(target.Drawer()->Art().IsMissing(sprite)) << sprite;
    }
    // Without this the test would pass on a folder that holds no SVG to check.
    EXPECT_GT(checked, 0);
}

}  // namespace

namespace {

TEST(SdlPngArt, APngIsUsedWhenThereIsNoSvgOfThatName) {
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "zz_sdl_png_art";
    std::filesystem::create_directories(root / "ui");
    SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(tile, nullptr);
    // Opaque green differs from both the white background and the magenta and black placeholder,
    // so the sample at (50, 50) can only match if the PNG itself was drawn.
    SDL_FillRect(tile, nullptr, SDL_MapRGBA(tile->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(tile, (root / "ui" / "tile.png").string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(tile);

    DrawerOptions options = SdlTest::TestDrawerOptions();
    // Points the drawer at the temporary folder, which holds tile.png and no SVG beside it.
    options.artRoot = root;
    OffscreenTarget target(100, 100, options);
    DrawList list = ListOf({100, 100});
    list.Add(Image("ui/tile", {20, 20, 60, 60}));
    const OffscreenFrame frame = target.Render(list);
    EXPECT_TRUE(Near(frame.PixelAt(50, 50), Green));
    EXPECT_TRUE(Near(frame.PixelAt(10, 10), Color::White()));
    EXPECT_FALSE(target.Drawer()->Art().IsMissing("ui/tile"));
}

}  // namespace

namespace {

// Rasterised art kept on disk: a second drawer with the same cache folder reads what the first one made, and
// changed art or a damaged file is rasterised again.
class SdlArtDiskCacheTest : public ::testing::Test {
protected:
    // The folder carries the test's name, so tests running at the same time do not share files,
    // and leftovers of an aborted run are removed first. The cache folder is deliberately not
    // created: the drawer has to make it, and one test puts a file in its place.
    void SetUp() override {
        root = std::filesystem::path(::testing::TempDir()) /
               ("zz_sdl_art_cache_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "art");
        WriteArt("#ff0000");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a drawer reads it. The colours passed in have the same length, so the old and new art have
    // the same file size and a change cannot be noticed by size alone.
    void WriteArt(const char* colour) {
        std::ofstream(root / "art" / "tile.svg", std::ios::trunc)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" viewBox=\"0 0 8 8\">"
            << "<rect width=\"8\" height=\"8\" fill=\"" << colour << "\"/></svg>";
    }
    DrawerOptions Options() const {
        DrawerOptions options = SdlTest::TestDrawerOptions();
        options.artRoot = root / "art";
        options.artCacheFolder = root / "cache";
        return options;
    }
    struct Drawn {
        Color centre;
        int rasterised;
        int fromDisk;
    };
    // Compares the counters before the colour, because a right colour from the wrong source is the
    // failure these tests look for. The message gives both counts, and a colour mismatch is
    // reported by Near.
    static ::testing::AssertionResult Is(const Drawn& drawn, Color centre, int rasterised, int fromDisk) {
        if (drawn.rasterised != rasterised || drawn.fromDisk != fromDisk) {
            return ::testing::AssertionFailure()
                   << drawn.rasterised << " rasterised and " << drawn.fromDisk << " read from disk, expected "
                   << rasterised << " and " << fromDisk;
        }
        return Near(drawn.centre, centre);
    }
    // A new drawer (as a new start of the game would have) draws the tile once.
    Drawn DrawTile(std::shared_ptr<ArtPrefetch> prefetch = nullptr) const {
        DrawerOptions options = Options();
        options.artPrefetch = std::move(prefetch);
        // The target lives for this call only, so the counters returned start from zero and
        // nothing is carried to the next call in memory. What a second call finds without
        // rasterising must come from the disk or the prefetch.
        OffscreenTarget target(100, 100, options);
        DrawList list = ListOf({100, 100});
        list.Add(Image("tile", {20, 20, 60, 60}));
        const OffscreenFrame frame = target.Render(list);
        // Stored in a mutable member because DrawTile is const. The next DrawTile overwrites it,
        // so a test has to read it before drawing again.
        prefetched = target.Drawer()->Art().PrefetchedCount();
        return {frame.PixelAt(50, 50), target.Drawer()->Art().RasterisedCount(),
                target.Drawer()->Art().DiskCacheHits()};
    }
    // The directory iterator throws when the folder does not exist, so this is called after a
    // DrawTile that filled the cache. The order of the files is unspecified, and callers check
    // that there is one before taking the first.
    std::vector<std::filesystem::path> CacheFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(root / "cache")) {
            files.push_back(entry.path());
        }
        return files;
    }

    std::filesystem::path root;
    mutable int prefetched = 0;  // by the last DrawTile
};

TEST_F(SdlArtDiskCacheTest, ASecondStartReadsTheRasterisedArtBack) {
    EXPECT_TRUE(Is(DrawTile(), Red, 1, 0));
    ASSERT_EQ(CacheFiles().size(), 1u);
    EXPECT_TRUE(Is(DrawTile(), Red, 0, 1));
}

TEST_F(SdlArtDiskCacheTest, ChangedArtIsRasterisedAgain) {
    DrawTile();
    WriteArt("#00ff00");
    // The cache still holds the red tile, so a hit would show as red with counts 0 and 1.
    EXPECT_TRUE(Is(DrawTile(), Green, 1, 0));
}

TEST_F(SdlArtDiskCacheTest, ADamagedCacheFileIsRasterisedAgainAndRewritten) {
    DrawTile();
    ASSERT_EQ(CacheFiles().size(), 1u);
    // Cuts the file short, as a write broken off halfway would leave it.
    std::filesystem::resize_file(CacheFiles()[0], 50);
    EXPECT_TRUE(Is(DrawTile(), Red, 1, 0));
    // The third start reads from disk again, which shows that the second one replaced the damaged
    // file instead of just going round it.
    EXPECT_TRUE(Is(DrawTile(), Red, 0, 1));
}

TEST_F(SdlArtDiskCacheTest, ACacheFolderThatCannotBeWrittenOnlyCostsTheSpeed) {
    // With a plain file at this path the folder cannot be created, so nothing is stored and the
    // second start has to rasterise once more.
    std::ofstream(root / "cache") << "a file where the folder should be";
    EXPECT_TRUE(Is(DrawTile(), Red, 1, 0));
    EXPECT_TRUE(Is(DrawTile(), Red, 1, 0));
}

// The start's art made ahead while the window opens: the drawer takes the sizes it made (and a later start
// finds them on disk), and makes itself what it lacks, art changed since, or all of it when it never started.
TEST_F(SdlArtDiskCacheTest, APrefetchedSizeIsTakenInsteadOfRasterisedAgain) {
    struct Case {
        const char* name;
        std::vector<ArtPrefetch::Request> requests;
        bool start;
        const char* artAfterPrefetch;  // the tile's colour written once the prefetch is done (null: same)
        Color drawn;
        int rasterised;
        int taken;
    };
    // The tile is drawn at 60 px. A request for 58 by 59 rounds up to the same size and is
    // therefore taken, while one for 20 is a different size and leaves the drawer to rasterise.
    // The bad and missing names in the second case must not stop the good one after them.
    const Case cases[] = {
        {"the size drawn", {{"tile", 60, 60}}, true, nullptr, Red, 0, 1},
        {"names that are not art beside it",
         {{"../tile", 60, 60}, {"missing", 8, 8}, {"tile", 58, 59}},
         true,
         nullptr,
         Red,
         0,
         1},
        {"another size", {{"tile", 20, 20}}, true, nullptr, Red, 1, 0},
        {"art changed since", {{"tile", 60, 60}}, true, "#00ff00", Green, 1, 0},
        {"never started", {{"tile", 60, 60}}, false, nullptr, Red, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. An image cached by the previous case would count as a disk
        // hit, and the art may have been left green, so both are reset.
        std::filesystem::remove_all(root / "cache");
        WriteArt("#ff0000");
        auto prefetch = std::make_shared<ArtPrefetch>(root / "art", root / "cache");
        if (c.start) {
            // Cases that keep their art do not wait for the work to finish. The drawer has to wait
            // for a size still being made, or it would rasterise the tile itself and the count
            // would be 1 instead of 0.
            prefetch->Start(c.requests);
        }
        if (c.artAfterPrefetch != nullptr) {
            // The prefetch must have read the red art before it is replaced. Otherwise it could
            // pick up the green one, and its result would rightly be taken.
            prefetch->Wait();
            WriteArt(c.artAfterPrefetch);
        }
        EXPECT_TRUE(Is(DrawTile(prefetch), c.drawn, c.rasterised, 0));
        // Read before the next DrawTile, which has no prefetch and overwrites the count.
        EXPECT_EQ(prefetched, c.taken);
        // What it made is on disk for the next start.
        EXPECT_TRUE(Is(DrawTile(), c.drawn, 0, 1));
    }
}

}  // namespace

namespace {

// A drawer made before its renderer (a window's opens slowly) makes a frame's art and text without one; once
// given the renderer it draws that frame exactly as a drawer that had one from the start, making no art
// again.
TEST(SdlDrawerStaging, AFrameStagedBeforeTheRendererDrawsAsOneDrawnAtOnce) {
    DrawList list = ListOf({200, 100}, Sky);
    list.Add(Image("test/coin", {10, 10, 40, 40}));
    list.Add(Image("test/halves_wide", {60, 10, 80, 40}));
    DrawText text;
    text.runs = {TextRun{TextRun::Kind::Text, "Hi ", 0},
                 TextRun{TextRun::Kind::Sprite, "test/square_red", 0}};
    text.rect = {0, 50, 200, 50};
    text.fontSize = 30;
    text.outline = Color{0, 0, 0, 1};
    list.Add(text);

    OffscreenTarget direct(200, 100, SdlTest::TestDrawerOptions());
    const OffscreenFrame expected = direct.Render(list);

    const SdlSubsystems sdl(0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // A software renderer draws straight into the surface's memory, so the result can be compared
    // pixel by pixel without a window.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The enclosing block destroys the drawer before SDL_DestroyRenderer runs, so what it made
        // with the renderer is released while that still exists.
        SdlDrawer staged(nullptr, SdlTest::TestDrawerOptions());
        staged.Stage(list, {200, 100});
        // Two images and the sprite inside the text make three. The same count after Draw shows
        // that the staged art was used and not made again.
        EXPECT_EQ(staged.Art().RasterisedCount(), 3);
        staged.SetRenderer(renderer);
        staged.Draw(list);
        // SDL may queue drawing commands, so they are flushed before the surface's pixels are
        // read.
        SDL_RenderFlush(renderer);
        EXPECT_EQ(staged.Art().RasterisedCount(), 3);
    }
    int different = 0;
    for (int y = 0; y < 100; ++y) {
        // Rows are found by the pitch in bytes, hence the step through a byte pointer before the
        // cast to pixels. The comparison is exact, with no tolerance, because both drawers must
        // produce the same frame.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < 200; ++x) {
            different += row[x] != expected.ArgbAt(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(different, 0);
    // Two empty frames would also be equal. This compares a point within the text line with the
    // bottom-right corner to rule that out.
    EXPECT_NE(expected.ArgbAt(70, 75), expected.ArgbAt(199, 99))
        << "the frame shows more than its background";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
