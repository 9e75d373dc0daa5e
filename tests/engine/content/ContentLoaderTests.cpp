/*
 * Exercises the content loader's two ways in: the Now calls, which return an asset at once, and
 * Load, which returns a handle that fills as Update is called. Both take an address relative to a
 * root folder and refuse whatever would lead out of it. Problems are collected in a ContentErrors
 * list or kept on the handle, with the file and the field or position. The Fixture types at the
 * top show how a record is read from JSON.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/store/TempFolder.h"

namespace Fixture {

// The -1 marks a dish that was never read, as 0 could be a real number.
struct MenuDish {
    int dish = -1;
    int price = 0;
};
// Lives in the same namespace as its type so that argument-dependent lookup finds it from inside
// the engine's templates. A missing price keeps its default of 0 and only "dish" is required; a
// negative price is reported against its own field.
void ReadJson(Engine::JsonObjectReader& reader, MenuDish& dish) {
    reader.ReadRequired("dish", dish.dish);
    reader.Read("price", dish.price);
    if (dish.price < 0) {
        reader.Error("price", "the price " + std::to_string(dish.price) + " is negative");
    }
}
void WriteJson(Engine::JsonObjectWriter& writer, const MenuDish& dish) {
    writer.Write("dish", dish.dish);
    writer.Write("price", dish.price);
}

struct Menu {
    std::string name;
    std::vector<MenuDish> dishes;
};
void ReadJson(Engine::JsonObjectReader& reader, Menu& menu) {
    reader.Read("name", menu.name);
    // Each element goes through the MenuDish overload, which is how errors get paths such as
    // dishes[0].price.
    reader.Read("dishes", menu.dishes);
}
void WriteJson(Engine::JsonObjectWriter& writer, const Menu& menu) {
    writer.Write("name", menu.name);
    writer.Write("dishes", menu.dishes);
}

}  // namespace Fixture

namespace Engine {
namespace {

const std::filesystem::path kFixture = std::filesystem::path(ZZ_TEST_FIXTURES) / "content_basic";

// Opened as binary so that the bytes compare exactly with what the loader returns, without newline
// translation.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

TEST(ContentLoaderTest, LoadsJsonAndTextAssetsByAddressAtOnce) {
    const ContentLoader loader(kFixture);
    ContentErrors errors;
    const std::optional<Json> menu = loader.LoadJsonNow("menu.json", errors);
    ASSERT_TRUE(menu) << errors.ToString();
    EXPECT_EQ((*menu)["dishes"][1]["price"], 15);
    EXPECT_EQ(loader.LoadTextNow("locales/English.txt", errors), "UI_Collect;Collect\nui_free;Free\n");
    // Addresses are normalised before lookup, so "./" and a doubled slash reach the same asset.
    EXPECT_EQ(loader.LoadTextNow("./locales//English.txt", errors), "UI_Collect;Collect\nui_free;Free\n");
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
}

TEST(ContentLoaderTest, MalformedJsonNamesTheFileAndThePosition) {
    const ContentLoader loader(kFixture);
    ContentErrors errors;
    EXPECT_FALSE(loader.LoadJsonNow("broken.json", errors));
    ASSERT_EQ(errors.Size(), 1u);
    EXPECT_EQ(errors.All()[0].file, "broken.json");
    EXPECT_EQ(errors.All()[0].field, "line 5, column 5");
    EXPECT_NE(errors.ToString().find("Content: [broken.json] line 5, column 5: malformed JSON"),
              std::string::npos)
        << errors.ToString();
}

TEST(ContentLoaderTest, RecordsReadFromContentNameTheFileAndTheFieldOfEveryError) {
    const ContentLoader loader(kFixture);
    ContentErrors errors;
    Fixture::Menu menu;
    ASSERT_TRUE(loader.LoadRecordNow("menu.json", menu, errors));
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    ASSERT_EQ(menu.dishes.size(), 2u);
    EXPECT_EQ(menu.dishes[1].price, 15);

    Fixture::Menu wrong;
    // True although two fields are wrong: the result says that the file was read as JSON, so
    // callers must look at the errors too. Reading goes on after the first bad field, which is why
    // both are listed.
    EXPECT_TRUE(loader.LoadRecordNow("wrong_type.json", wrong, errors));
    EXPECT_EQ(errors.ToString(),
              "Content: [wrong_type.json] name: expected a string, found an integer\n"
              "Content: [wrong_type.json] dishes[0].price: expected an integer, found a string\n");
}

TEST(ContentLoaderTest, AddressesOutsideTheRootAreRefused) {
    // A root with links that point inside and outside it.
    Testing::TempFolder temp;
    const std::filesystem::path root = temp / "content";
    std::filesystem::create_directories(root / "inner");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader looks for it.
    std::ofstream(root / "inner/asset.txt") << "inside";
    std::ofstream(temp / "outside.txt") << "outside";
    std::filesystem::create_symlink(temp / "outside.txt", root / "escape.txt");
    // Links to the folder that holds the root, so "up/outside.txt" looks like an inner path but
    // resolves to the file outside.
    std::filesystem::create_directory_symlink(temp.Path(), root / "up");
    std::filesystem::create_symlink(root / "inner/asset.txt", root / "alias.txt");
    const ContentLoader loader(root);

    // The links need checking after resolution, since their addresses hold no "..". The address
    // with the NUL is given its length of 21 (15 + 1 + 5), because a plain literal would end at
    // the NUL and name the valid asset. "inner/.." resolves to the root itself, which is no asset.
    const struct {
        std::string address;
        const char* rule;
    } refused[] = {
        {"", "empty address"},
        {"/etc/passwd", "absolute"},
        {(root / "inner/asset.txt").string(), "absolute"},
        {"../outside.txt", "leaves the content root"},
        {"inner/../../outside.txt", "leaves the content root"},
        {"inner/..", "leaves the content root"},
        {"escape.txt", "leaves the content root (through a symbolic link)"},
        {"up/outside.txt", "leaves the content root (through a symbolic link)"},
        {std::string("inner/asset.txt\0.json", 21), "NUL"},
        {"missing.json", "no such asset"},
        {"inner", "not an asset"},
    };
    for (const auto& c : refused) {
        // A fresh list for each address, so an earlier refusal cannot satisfy the search for this
        // one.
        ContentErrors errors;
        EXPECT_FALSE(loader.LoadTextNow(c.address, errors)) << c.address;
        EXPECT_NE(errors.ToString().find(c.rule), std::string::npos)
            << c.address << ": " << errors.ToString();
    }
    ContentErrors errors;
    // A link is not refused as such: this one ends inside the root.
    EXPECT_EQ(loader.LoadTextNow("alias.txt", errors), "inside");
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
}

TEST(ContentLoaderTest, LoadsProgressOneBoundedChunkPerUpdateInRequestOrder) {
    // At most 16 bytes are read per update, small enough for the load to take several steps that
    // can be watched.
    ContentLoader loader(kFixture, 16);
    // Both handles are kept in variables, as the loader drops a load that nobody holds.
    const auto menu = loader.Load("menu.json");
    const auto english = loader.Load("locales/English.txt");
    const std::int64_t menuSize =
        static_cast<std::int64_t>(std::filesystem::file_size(kFixture / "menu.json"));
    EXPECT_EQ(menu->Status(), ContentLoadStatus::InProgress);
    EXPECT_EQ(menu->TotalBytes(), menuSize);
    EXPECT_EQ(menu->DownloadedBytes(), 0);
    EXPECT_EQ(menu->PercentComplete(), 0.0f);

    float lastPercent = 0.0f;
    int updates = 0;
    while (!menu->IsDone()) {
        const std::int64_t before = menu->DownloadedBytes() + english->DownloadedBytes();
        loader.Update();
        ++updates;
        // The limit covers all loads together, not each one.
        EXPECT_LE(menu->DownloadedBytes() + english->DownloadedBytes() - before, 16);
        EXPECT_GE(menu->PercentComplete(), lastPercent);
        lastPercent = menu->PercentComplete();
        // Stops the test if progress ever stalls, which would otherwise loop for ever.
        ASSERT_LT(updates, 100);
    }
    // Rounded up, so a last part chunk counts as an update: 33 bytes would take (33 + 15) / 16 =
    // 3. The count also shows that the first request got every chunk until it was done.
    EXPECT_EQ(updates, static_cast<int>((menuSize + 15) / 16));
    EXPECT_TRUE(menu->Succeeded());
    EXPECT_EQ(menu->PercentComplete(), 1.0f);
    EXPECT_EQ(menu->DownloadedBytes(), menuSize);
    EXPECT_EQ(menu->Text(), FileText(kFixture / "menu.json"));
    ContentErrors errors;
    ASSERT_TRUE(menu->ParseJson(errors));

    while (!english->IsDone()) {
        loader.Update();
    }
    EXPECT_EQ(english->Text(), "UI_Collect;Collect\nui_free;Free\n");
    EXPECT_EQ(loader.PendingCount(), 0u);
}

TEST(ContentLoaderTest, AFailedLoadIsDoneAtOnceWithTheErrorLogged) {
    CapturingLogSink log;
    ContentLoader loader(kFixture);
    const auto handle = loader.Load("../content_basic/menu.json");
    EXPECT_EQ(handle->Status(), ContentLoadStatus::Failed);
    // A failed load counts as complete, so a progress bar still reaches its end; success has to be
    // read from the status.
    EXPECT_EQ(handle->PercentComplete(), 1.0f);
    EXPECT_EQ(handle->Error(),
              "Content: [../content_basic/menu.json]: the address leaves the content root (\"..\")");
    EXPECT_TRUE(log.Contains(handle->Error()));
    EXPECT_EQ(loader.PendingCount(), 0u);

    ContentErrors errors;
    // Parsing a failed load is allowed and reports an error instead of returning an empty
    // document.
    EXPECT_FALSE(handle->ParseJson(errors));
    EXPECT_FALSE(errors.Empty());
}

TEST(ContentLoaderTest, AMalformedAssetLoadsAsTextAndReportsWhenParsed) {
    ContentLoader loader(kFixture);
    const auto handle = loader.Load("broken.json");
    loader.Update();
    // Loading only fetches bytes, so bad JSON still counts as a successful load until it is
    // parsed.
    ASSERT_TRUE(handle->Succeeded());
    ContentErrors errors;
    EXPECT_FALSE(handle->ParseJson(errors));
    EXPECT_TRUE(errors.Contains("Content: [broken.json] line 5, column 5: malformed JSON"))
        << errors.ToString();
}

TEST(ContentLoaderTest, ALoadNobodyWaitsForIsDropped) {
    ContentLoader loader(kFixture, 1);
    // The returned handle is discarded at once. The load stays in the count until the next Update
    // notices that it has no holder; at one byte per update it could not have finished by then.
    loader.Load("menu.json");
    EXPECT_EQ(loader.PendingCount(), 1u);
    loader.Update();
    EXPECT_EQ(loader.PendingCount(), 0u);
}

TEST(ContentLoaderTest, DefaultRootIsTheConfiguredContentFolder) {
    EXPECT_EQ(ContentLoader().Root(), std::filesystem::path(ZZ_SOURCE_DIR) / "content");
    ContentErrors errors;
    EXPECT_TRUE(ContentLoader().LoadJsonNow("settings.json", errors)) << errors.ToString();
}

}  // namespace
}  // namespace Engine
