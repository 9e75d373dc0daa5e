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
                   "[levelscenes/1.json] stations[0].next: no station named \"Oven\""},
        BrokenCase{"levelscenes/1.json", "\"orders\": \"r1/order\"", "\"orders\": \"r2/order\"",
                   "[levelscenes/1.json] art.orders: no art named \"r2/order/MainDish\""},
        BrokenCase{"levelscenes/1.json", "\"trash\": \"r1/kitchen/trash\"", "\"trash\": \"r1/kitchen/\"",
                   "[levelscenes/1.json] art.trash: expected an art name without a trailing \"/\""},
        BrokenCase{"levelscenes/1.json", "\"smoke\": \"r1/kitchen/smoke\"", "\"fog\": \"r1/kitchen/smoke\"",
                   "[levelscenes/1.json] art"},
        BrokenCase{"layouts/hud.json", "\"anchor\": \"topLeft\"", "\"anchor\": \"upperLeft\"",
                   "[layouts/hud.json] widgets[0].anchor: unknown point \"upperLeft\""},
        BrokenCase{"layouts/hud.json", "\"name\": \"MoneyPanel\"", "\"name\": \"Money\"",
                   "[layouts/hud.json] MoneyPanel/Text: the game needs a widget with a \"text\""},
        BrokenCase{
            "layouts/start.json", "\"start_tap_to_play\"", "\"start_tap\"",
            "[layouts/start.json] widgets[0].children[0].children[5].children[0].text: no text with the key "
            "\"start_tap\""},
        BrokenCase{"layouts/result.json", "ui/common/button_green", "ui/common/button_blue",
                   "[layouts/result.json] widgets[0].children[0].children[2].image: no art named "
                   "\"ui/common/button_blue\""},
        BrokenCase{"locales/English.txt", "result_retry;", "result_again;",
                   "[locales/English.txt] result_retry: the game shows this text"},
        BrokenCase{"locales/English.txt", "level_title;", "level_title ",
                   "[locales/English.txt] line 2: expected key;value"},

        BrokenCase{"locales/German.txt", "privacy_main_accept;", "privacy_main_akzeptieren;",
                   "Localization: [locales/German.txt] privacy_main_accept: missing"},
        BrokenCase{"locales/Russian.txt", "privacy_title;", "privacy_title ",
                   "Localization: [locales/Russian.txt] line 1: not a key;value line"}));

}  // namespace
