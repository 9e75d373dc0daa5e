// A whole first session played by script on a real data folder, and the analytics file it leaves, compared
// event by event, in order, with what each moment of the game reports.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptCommand.h"

namespace {

namespace fs = std::filesystem;
using Zuzuvidi::App::RunScript;
using Zuzuvidi::App::ScriptOptions;

// One line of the file as "backend event name=value ...", the user ids left out (they are checked apart).
std::string Describe(const nlohmann::ordered_json& event) {
    std::string text = event.at("backend").get<std::string>() + " " + event.at("event").get<std::string>();
    for (const auto& [name, value] : event.at("parameters").items()) {
        if (name == "uid" || name == "cuid") {
            continue;
        }
        text += " " + name + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return text;
}

// What the game reports, moment by moment (the web portal's texts go to no back-end in this build). R1 is
// restaurant 1, its truck "BerryBurger", its scene "Restaurant1"; c is the count of levels won so far.
const std::vector<std::string> ExpectedSession = {
    // The consent window accepted: analytics starts and the session begins.
    "attribution session_start",
    "log session_start",
    "cloud app_open",
    // The map starts; the first truck is seen unlocked.
    "log screenview_map_ftue",
    "game progression:complete progression1=unlock progression2=01BerryBurger progression3=unlock_truck",
    // Level 1: the truck's play button, the briefing, its play button and the interstitial request (its
    // pacing lets none through yet), the start screen and its tap.
    "log button_map_level_1_1",
    "log screenview_level_1_boosters",
    "log button_level_1_play",
    "cloud level_start iteration=0",
    "cloud UIElementClicked type=_Restaurant1BerryBurger__0__buttonClick",
    "log screenview_level_1_taptoplay",
    "log screenview_level_1_button_taptoplay",
    "game progression:start progression1=level progression2=01BerryBurger progression3=level01",
    // Won: the win window, then its continue back to the map.
    "log 1_BerryBurger_1_complete",
    "cloud levelCompleted iteration=0",
    "game progression:complete progression1=level progression2=01BerryBurger progression3=level01",
    "attribution level_achieved rest_num=1 level=1 score=66",
    "game continue:01BerryBurger__level1__complete",
    "log button_level_1_complete_continue",
    // Level 2, won the same way.
    "log screenview_map_ftue",
    "log button_map_level_1_2",
    "log screenview_level_2_boosters",
    "log button_level_2_play",
    "cloud level_start iteration=0",
    "cloud UIElementClicked type=_Restaurant1BerryBurger__1__buttonClick",
    "log screenview_level_2_taptoplay",
    "log screenview_level_2_button_taptoplay",
    "game progression:start progression1=level progression2=01BerryBurger progression3=level02",
    "log 1_BerryBurger_2_complete",
    "cloud levelCompleted iteration=0",
    "game progression:complete progression1=level progression2=01BerryBurger progression3=level02",
    "attribution level_achieved rest_num=1 level=2 score=87",
    "game continue:01BerryBurger__level2__complete",
    "log button_level_2_complete_continue",
    // Level 3: after two won levels the interstitial before it is shown, an ad view.
    "log screenview_map_ftue",
    "log button_map_level_1_3",
    "log screenview_level_3_boosters",
    "log button_level_3_play",
    "cloud level_start iteration=0",
    "cloud UIElementClicked type=_Restaurant1BerryBurger__2__buttonClick",
    "attribution ad_view type=interstitial",
    "log screenview_level_3_taptoplay",
    "log screenview_level_3_button_taptoplay",
    "game progression:start progression1=level progression2=01BerryBurger progression3=level03",
    // Lost (nothing served: score 0). The lose texts count levels won (c = 2), so the failed level's
    // iteration key "1BerryBurger_2" is the one level 3's start counted on.
    "log screenview_level_2_lose",
    "cloud levelFailed score=0.0 iteration=1",
    "game progression:fail progression1=level progression2=01BerryBurger progression3=level03 score=0",
    // Its close button leaves for the map through the exit interstitial request (the cool-down blocks it).
    "log button_level_2_lose_close",
    "game exit:fail:01BerryBurger__level3",
    "game ads:interstitial:01BerryBurger__3",
    "cloud UIElementClicked type=_1BerryBurger__2__buttonClick",
    "game exit:map:01BerryBurger__level3",
    "log screenview_map_ftue",
    // The shop opens on its sets page; its currency tab; a pack paid with a rewarded advert, an ad view.
    "log screenview_shop_sets",
    "log screenview_shop_berries",
    "attribution ad_view type=rewarded",
};

TEST(AnalyticsSession, AScriptedFirstSessionReportsEveryMomentInOrder) {
    const fs::path dir = fs::temp_directory_path() / ("zz-analytics-session-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::ostringstream out;
    std::ostringstream err;
    ScriptOptions options;
    options.file = fs::path(ZZ_TEST_FIXTURES) / "analytics" / "session.zzs";
    options.dataDir = dir.string();
    ASSERT_EQ(RunScript(options, out, err), 0) << out.str() << err.str();

    std::ifstream file(dir / "analytics.jsonl");
    ASSERT_TRUE(file) << "no analytics.jsonl in " << dir;
    std::vector<std::string> session;
    std::string userId;
    std::string line;
    while (std::getline(file, line)) {
        const auto event = nlohmann::ordered_json::parse(line);
        session.push_back(Describe(event));
        // Every cloud and attribution event names the same player, the install id, never "none".
        for (const char* field : {"uid", "cuid"}) {
            if (event.at("parameters").contains(field)) {
                const auto id = event.at("parameters").at(field).get<std::string>();
                EXPECT_NE(id, "none") << line;
                if (userId.empty()) {
                    userId = id;
                }
                EXPECT_EQ(id, userId) << line;
            }
        }
    }
    EXPECT_FALSE(userId.empty());
    EXPECT_EQ(session, ExpectedSession);
    fs::remove_all(dir);
}

}  // namespace
