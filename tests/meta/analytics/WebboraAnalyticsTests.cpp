/*
 * Plays one level to a loss and then a win and checks the exact messages that reach the portal
 * page. The page is replaced by a recorder bound in the project container before the bridge and
 * the analytics component are created. Level events, the bridge's advert callback and a direct
 * shop call all end in the same list, so their order is checked along with their text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelInitializator.h"
#include "level/support/ProgressFixture.h"
#include "meta/analytics/WebboraAnalytics.h"
#include "services/ads/Webbora.h"
#include "services/analytics/PortalAnalyticsPage.h"

namespace {

using namespace Zuzuvidi;

class RecordingPage : public Analytics::PortalAnalyticsPage {
public:
    void SendAnalyticsEvent(const std::string& text) override { sent.push_back(text); }
    std::vector<std::string> sent;
};

TEST(WebboraAnalytics, TellsThePageEachLevelsStartAndOutcome) {
    ProgressFixture fixture;
    RecordingPage page;
    auto& project = fixture.world.World().ProjectContainer();
    project.Bind<Analytics::PortalAnalyticsPage>(page);
    auto& bridge = fixture.world.World().ProjectScene().CreateObject("Webbora").AddComponent<Webbora>(
        Engine::Secret("portal-key"));
    project.Bind(bridge);
    auto& portal =
        fixture.world.World().ProjectScene().CreateObject("Portal").AddComponent<WebboraAnalytics>();

    // Three levels are needed because two are already won, which makes the one played the third:
    // "2_3" is restaurant 2, level 2 + 1.
    const LevelConfig config({.ClientNum = 3, .LevelTarget = 2, .Dishes = {DishEnum::MainDish}});
    const RestarauntConfig restaurant(RestarauntConfig::Init{
        .RestNum = 2, .SceneName = "Level", .FoodTruckName = "pizza", .Levels = {config, config, config}});
    fixture.store.SetInt("LevelNum2", 2);
    auto& level = fixture.world.Create("Level").AddComponent<Level>();
    level.SetRestaurant(restaurant);
    fixture.world.Scene().GetContainer().Bind(level);
    fixture.world.Create("Init").AddComponent<LevelInitializator>().Add(level);
    fixture.world.Frames(1);

    level.StartGame();
    fixture.events->WinLoseHandler(false);
    // The advert is reported through the bridge, not through the analytics component, yet has to
    // land between the two outcomes.
    bridge.RewardedCompleteCallback();
    fixture.events->WinLoseHandler(true);
    portal.ShopOpened();
    EXPECT_EQ(page.sent, (std::vector<std::string>{"level_2_3_start", "level_2_3_fail", "watch_rewarded_ad",
                                                   "level_2_3_complete", "open_shop"}));
    // Still the level just played, even after it has been won.
    EXPECT_EQ(portal.LastLevelNum(), "2_3");
}

}  // namespace
