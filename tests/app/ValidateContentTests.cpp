#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ValidateContentCommand.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content in a temporary folder, to break on purpose.
class ContentCopy {
public:
    ContentCopy()
        : _root(fs::temp_directory_path() /
                ("zz-content-" + std::to_string(::getpid()) + "-" + std::to_string(_counter++))) {
        fs::remove_all(_root);
        fs::copy(fs::path(ZZ_SOURCE_DIR) / "content", _root, fs::copy_options::recursive);
    }
    ~ContentCopy() { fs::remove_all(_root); }
    const fs::path& Root() const { return _root; }
    void Replace(const std::string& address, const std::string& from, const std::string& to) {
        std::ifstream in(_root / address);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        const auto at = content.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << address;
        content.replace(at, from.size(), to);
        std::ofstream(_root / address) << content;
    }

private:
    static inline int _counter = 0;
    fs::path _root;
};

TEST(ValidateContent, TheShippedContentHasNoErrors) {
    std::ostringstream out;
    EXPECT_EQ(Zuzuvidi::App::RunValidateContent(fs::path(ZZ_SOURCE_DIR) / "content", out), 0);
    EXPECT_EQ(out.str(), "");
}

struct BrokenCase {
    const char* address;
    const char* from;
    const char* to;
    const char* expected;  // part of the message, naming the file and the field
};

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsReportedWithFileAndField) {
    const auto& c = GetParam();
    ContentCopy copy;
    copy.Replace(c.address, c.from, c.to);
    std::ostringstream out;
    EXPECT_EQ(Zuzuvidi::App::RunValidateContent(copy.Root(), out), 1);
    EXPECT_NE(out.str().find(c.expected), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenContent,
    ::testing::Values(
        BrokenCase{"restaurants/1.json", "\"clientNum\": 3,", "\"clientNum\": 0,",
                   "[restaurants/1.json] levels[0]"},
        BrokenCase{"restaurants/1.json", "\"goal\": \"Clients\"", "\"goal\": \"Cookies\"",
                   "[restaurants/1.json] levels[0].goal"},
        BrokenCase{"menus/1.json", "\"RawMainDish\",\n        \"MainDish\"",
                   "\"MainDish\",\n        \"RawMainDish\"", "[menus/1.json] dishes.MainDish.components"},
        BrokenCase{"upgrades/1.json", "\"cargo\": [\n        2,", "\"cargo\": [\n        -2,",
                   "[upgrades/1.json] items[0].cargo"},
        BrokenCase{"restaurants/1.json", "\"infiniteLevels\": [", "\"infiniteLevels\": [], \"unused\": [",
                   "[restaurants/1.json]"},
        BrokenCase{
            "skeletons/walker.json", "\"sprite\": \"r1/walker/Regular\",",
            "\"sprite\": \"r1/walker/Nobody\",",
            "[skeletons/walker.json] skins.Regular.body.stand.sprite: no art named \"r1/walker/Nobody\""},
        BrokenCase{"animators/walker.json", "\"to\": \"Hop\"", "\"to\": \"Dance\"",
                   "[animators/walker.json]"},
        BrokenCase{"levelscenes/1.json", "\"next\": \"Table\"", "\"next\": \"Oven\"",
                   "[levelscenes/1.json] stations[0].next: no station named \"Oven\""}));

}  // namespace
