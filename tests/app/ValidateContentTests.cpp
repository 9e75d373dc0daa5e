/*
 * Runs the content check on the shipped content and on copies that are each damaged in one way,
 * then compares the exit status and the message with the file, field and cause expected. The
 * parameterised cases swap one piece of text in one file, while the later tests delete, empty or
 * replace whole files through a function in the case. Each case works on its own copy, so the
 * damage of one never reaches the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/ContentCopy.h"
#include "app/ValidateContentCommand.h"

namespace {

namespace fs = std::filesystem;
using Zuzuvidi::Testing::ContentCopy;

// This is also the baseline for the cases below: they start from the same content, so an error
// reported there can be put down to the damage only while this test passes.
TEST(ValidateContent, TheShippedContentHasNoErrors) {
    std::ostringstream out;
    EXPECT_EQ(Zuzuvidi::App::RunValidateContent(fs::path(ZZ_SOURCE_DIR) / "content", out), 0);
    EXPECT_EQ(out.str(), "");
}

// The text in from is matched against the raw file, line breaks and indentation included.
// Reformatting a content file or changing a value quoted here therefore means updating its cases
// too.
struct BrokenCase {
    std::string address;
    std::string from;
    std::string to;
    // The wording decides which check a case covers. A clientNum of 2000000000 has to stop at the
    // general range for whole numbers, while 10000000 lies within that range and has to stop at
    // the limit of 1000 clients.
    std::string expected;  // part of the message, naming the file and the field
};

// GoogleTest finds this function through the namespace of its argument and uses it to describe a
// parameter. The cut at 80 characters keeps that description short, and a shorter message is taken
// whole.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.address << ": " << c.expected.substr(0, 80);
}

// Builds the overlong dishes list of the limits below: 1001 entries put in front of the 3 already
// there make the 1004 in the message. A count of zero or less gives empty text.
std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// Carries no state of its own; it exists so that both lists of cases below can run through the
// same test body.
class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsReportedWithFileAndField) {
    const auto& c = GetParam();
    ContentCopy copy;
    copy.Replace(c.address, c.from, c.to);
    std::ostringstream out;
    EXPECT_EQ(Zuzuvidi::App::RunValidateContent(copy.Root(), out), 1);
    // A search is used, not an exact comparison, because one broken value may lead to further
    // messages and many cases give just the start of theirs.
    EXPECT_NE(out.str().find(c.expected), std::string::npos) << out.str();
}

// Faults in structure and in references between files. The message does not always name the edited
// text: renaming the widget MoneyPanel is reported as a missing MoneyPanel/Text, and renaming a
// locale key as the old key missing. The infiniteLevels case moves the old list under an unused
// key, so the file stays well-formed JSON and the empty list is what gets reported. The cases with
// a space in place of the semicolon leave a line without a separator.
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
        BrokenCase{"layouts/win.json", "ui/common/button_green", "ui/common/button_blue",
                   "[layouts/win.json] widgets[0].children[0].children[5].image: no art named "
                   "\"ui/common/button_blue\""},
        BrokenCase{
            "layouts/pause.json", "\"name\": \"Map\"", "\"name\": \"ToMap\"",
            "[layouts/pause.json] PausePopup/Panel/Map: the game needs a widget with \"button\": true"},
        BrokenCase{"shop/products.json", "\"sugarPrice\": 50", "\"sugarPrice\": -50",
                   "[shop/products.json] products[5].buyer.sugarPrice"},
        BrokenCase{"shop/products.json", "\"type\": \"MegapackProcessor\"",
                   "\"type\": \"ResourceProductProcessor\"",
                   "[shop/products.json] products[0].processor.type: ResourceProductProcessor grants a "
                   "ResourcesProduct, not a MegaPackProduct"},
        BrokenCase{"locales/Spanish.txt", "shop_price_sugar_small;", "shop_price_sugar_pequeno;",
                   "[locales/Spanish.txt] shop_price_sugar_small: missing"},
        BrokenCase{"locales/English.txt", "ui_free;", "ui_gratis;",
                   "[locales/English.txt] ui_free: the game shows this text"},
        BrokenCase{"locales/English.txt", "level_title;", "level_title ",
                   "[locales/English.txt] line 2: expected key;value"},

        BrokenCase{"locales/German.txt", "privacy_main_accept;", "privacy_main_akzeptieren;",
                   "Localization: [locales/German.txt] privacy_main_accept: missing"},
        BrokenCase{"locales/Russian.txt", "privacy_title;", "privacy_title ",
                   "Localization: [locales/Russian.txt] line 1: not a key;value line"}));

// Every count, size, amount and time has an upper bound, so a number from a file never drives an allocation
// or a loop unchecked; the message gives the limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, BrokenContent,
    ::testing::Values(
        BrokenCase{
            "restaurants/1.json", "\"clientNum\": 3,", "\"clientNum\": 2000000000,",
            "[restaurants/1.json] levels[0].clientNum: whole number out of range: 2000000000 (the limit "
            "is -100000000 to 100000000)"},
        BrokenCase{"restaurants/1.json", "\"clientNum\": 3,", "\"clientNum\": 10000000,",
                   "[restaurants/1.json] levels[0].clientNum: must be at most 1000 clients, got 10000000"},
        BrokenCase{"restaurants/1.json", "\"levelTime\": 0,", "\"levelTime\": 100000,",
                   "[restaurants/1.json] levels[0].levelTime: must be at most 3600 seconds, got 100000"},
        BrokenCase{
            "restaurants/1.json", "\"levelTime\": 0,", "\"levelTime\": 1e300,",
            "[restaurants/1.json] levels[0].levelTime: number out of range: 1e+300 (the limit is -1e+06 "
            "to 1e+06)"},
        BrokenCase{"restaurants/1.json", "\"name\": \"Level 1: first burgers\"",
                   "\"name\": \"" + std::string(300, 'n') + "\"",
                   "[restaurants/1.json] levels[0].name: a text of 300 bytes, more than the limit of 256"},
        BrokenCase{"levelscenes/2.json", "\"music\": \"music_loop_r2\"", "\"music\": \"../../tune\"",
                   "[levelscenes/2.json] music: \"../../tune\" is not a sound name (letters, digits and _ "
                   "only)"},
        BrokenCase{"levelscenes/2.json", "\"cookingSound\": \"roller_loop\"",
                   "\"cookingSound\": \"/tmp/loop\"",
                   "[levelscenes/2.json] stations[0].cookingSound: \"/tmp/loop\" is not a sound name"},
        BrokenCase{"levelscenes/2.json", "\"music\": \"music_loop_r2\"", "\"music\": \"no_tune\"",
                   "[audio/no_tune.wav]: the sound cannot be read"},
        BrokenCase{"levelscenes/1.json", "\"comboTime\": 4.0", "\"comboTime\": 5000",
                   "[levelscenes/1.json] comboTime: must be at most 3600 seconds, got 5000"},
        BrokenCase{
            "restaurants/1.json", "\"dishes\": [", "\"dishes\": [" + Repeated("\"Drink\", ", 1001),
            "[restaurants/1.json] levels[0].dishes: a list of 1004 entries, more than the limit of 1000"},
        BrokenCase{"meta/quests.json", "\"goal\": 20,", "\"goal\": 0,",
                   "[meta/quests.json] quests[0].goal: must be at least 1, got 0"},
        BrokenCase{"meta/quests.json", "\"MakeFirstDish\"", "\"MakeCookies\"",
                   "[meta/quests.json] quests[0].questType: unknown QuestType 'MakeCookies'"},
        BrokenCase{"meta/quests.json", "\"ui/hud/berry\"", "\"ui/hud/nothing\"",
                   "[meta/quests.json] quests[0].sprite: no art named \"ui/hud/nothing\""},
        BrokenCase{"meta/quests.json", "\"quest_make_main\"", "\"quest_nowhere\"", "quest_nowhere"},
        BrokenCase{"meta/dailyrewards.json", "\"count\": 100", "\"count\": -5",
                   "[meta/dailyrewards.json] dailyRewards[0].count: must be at least 1, got -5"},
        BrokenCase{"meta/dailyrewards.json", "\"resource\": \"Glimbleberry\",", "",
                   "[meta/dailyrewards.json] dailyRewards[0]: a gift needs a booster, a resource or both"},
        BrokenCase{"meta/achievements.json", "\"goal\": \"completeRestaraunt1\"",
                   "\"goal\": \"completeEverything\"",
                   "[meta/achievements.json] achievements[0].goal: unknown AchievementGoalType "
                   "'completeEverything'"}));

// Every art file the content names, every sound the game plays and the content's settings are checked, so a
// missing or damaged file is a content error rather than a checker pattern or silence in play.
TEST(ValidateContent, MissingOrDamagedArtSoundsAndSettingsAreReported) {
    struct Case {
        // Receives the root of the copy and changes files as a whole, which a swap of text inside
        // a file cannot express.
        std::function<void(const fs::path&)> breakIt;
        std::string message;
    };
    // Each kind of damage has to keep its own cause. A removed art file is looked for under both
    // endings before it is reported, while one that exists but holds other text is found and then
    // refused for its content. An emptied sound can still be opened, so it is reported as not
    // being a WAV file, unlike the removed one, which cannot be read at all.
    const Case cases[] = {
        {[](const fs::path& root) { fs::remove(root / "art/r1/dish/MainDish_cooked.svg"); },
         "Content: [menus/1.json] dishes.MainDish.cookedSprite: no art named \"r1/dish/MainDish_cooked\" "
         "(neither "
         "art/r1/dish/MainDish_cooked.svg nor .png)"},
        {[](const fs::path& root) {
             // Opening the stream empties the existing file, and the temporary closes at the end
             // of the statement, so the new text is on disk before the check runs.
             std::ofstream(root / "art/r1/kitchen/truck_back.svg") << "not an image";
         },
         "Content: [levelscenes/1.json] background: the art art/r1/kitchen/truck_back.svg is not an SVG "
         "image "
         "(it has no <svg> element)"},
        {[](const fs::path& root) {
             // The file has to go first: no folder can be created under a name that a file still
             // holds.
             fs::remove(root / "art/r1/kitchen/truck_back.svg");
             fs::create_directory(root / "art/r1/kitchen/truck_back.svg");
         },
         "Content: [levelscenes/1.json] background: the art art/r1/kitchen/truck_back.svg cannot be read: is "
         "a "
         "folder, not a file"},
        {[](const fs::path& root) { fs::remove(root / "audio/ding.wav"); },
         "Content: [audio/ding.wav]: the sound cannot be read: No such file or directory"},
        {[](const fs::path& root) { fs::resize_file(root / "audio/tap.wav", 0); },
         "Content: [audio/tap.wav]: the sound is not a WAV file"},
        {[](const fs::path& root) { fs::remove(root / "settings.json"); }, "the settings file is missing"},
    };
    for (const Case& c : cases) {
        // Made inside the loop on purpose. With one shared copy, the dish art removed by the first
        // case would be reported again in all later ones, and the status of 1 would no longer say
        // anything about the case at hand.
        ContentCopy copy;
        c.breakIt(copy.Root());
        std::ostringstream out;
        EXPECT_EQ(Zuzuvidi::App::RunValidateContent(copy.Root(), out), 1) << c.message;
        // The added line break requires the message to end there, so extra text after the cause
        // fails the test.
        EXPECT_NE(out.str().find(c.message + "\n"), std::string::npos) << out.str();
    }
}

TEST(ValidateContent, ABadSettingInTheContentIsReported) {
    ContentCopy copy;
    // The value 7 is a well-formed number, so the file still parses and the setting has to be
    // refused for its value.
    copy.Replace("settings.json", "\"ad_fill_rate\": 1.0", "\"ad_fill_rate\": 7");
    std::ostringstream out;
    EXPECT_EQ(Zuzuvidi::App::RunValidateContent(copy.Root(), out), 1);
    EXPECT_NE(out.str().find("ad_fill_rate"), std::string::npos) << out.str();
}

// A file that cannot be read is reported with the real cause, not as malformed JSON.
TEST(ValidateContent, AFileThatCannotBeReadNamesTheCause) {
    struct Case {
        std::function<void(const fs::path&)> breakIt;
        std::string message;
        // False by default, so only the case that depends on file permissions has to set it.
        bool needsNonRoot = false;
    };
    // All the cases damage the same menu, which keeps this start of the message constant and
    // leaves the cause as the one difference.
    const std::string file = "Content: [menus/1.json]: ";
    // Growing the menu to 17000000 bytes, past the limit of 16777216 (16 * 1024 * 1024), fills the
    // added part with zero bytes. That would not parse as JSON either, so the size has to be
    // checked before the parser sees the text. The case without permissions leaves the file in
    // place but unreadable, and its cause must differ from that of a missing file.
    const Case cases[] = {
        {[](const fs::path& menu) { fs::remove(menu); }, file + "no such asset (No such file or directory)"},
        {[](const fs::path& menu) { fs::remove(menu), fs::create_directory(menu); },
         file + "the address names a folder or a special file, not an asset"},
        {[](const fs::path& menu) { fs::resize_file(menu, 17'000'000); },
         file + "the asset cannot be read: is 17000000 bytes, more than the limit of 16777216"},
        {[](const fs::path& menu) { fs::permissions(menu, fs::perms::none); },
         file + "the asset cannot be read: Permission denied", true},
    };
    for (const Case& c : cases) {
        if (c.needsNonRoot && ::geteuid() == 0) {
            continue;  // root reads every file
        }
        ContentCopy copy;
        c.breakIt(copy.Root() / "menus/1.json");
        std::ostringstream out;
        EXPECT_EQ(Zuzuvidi::App::RunValidateContent(copy.Root(), out), 1);
        EXPECT_NE(out.str().find(c.message + "\n"), std::string::npos) << out.str();
        // Guards against a loader that reports the real cause but then goes on to parse whatever
        // it has, adding a second, misleading error. The search for the cause alone would not
        // notice that.
        EXPECT_EQ(out.str().find("malformed JSON"), std::string::npos) << out.str();
    }
}

}  // namespace
