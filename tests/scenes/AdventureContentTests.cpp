// The adventure restaurant's content must have a level for every point of its path map.

#include <gtest/gtest.h>

#include "level/config/RestarauntConfig.h"
#include "scenes/AdventureLayouts.h"

namespace {

using namespace Zuzuvidi;

// Seven levels are the minimum, not an exact count: 0 and 6 must be reported, while 7 and the
// surplus of 9 pass without any error.
TEST(AdventureContent, ARestaurantWithFewerLevelsThanPathPointsIsRefused) {
    for (const int levels : {0, 6, 7, 9}) {
        RestarauntConfig::Init init{.RestNum = 4, .SceneName = "Restaurant4", .FoodTruckName = "DozzleLost"};
        // The levels are identical and minimal, since it is their number that varies between the
        // cases.
        init.Levels.assign(static_cast<std::size_t>(levels), LevelConfig({.ClientNum = 1, .LevelTarget = 1}));
        const RestarauntConfig config(init);
        Engine::ContentErrors errors;
        CheckAdventureRestaurant(config, "restaurants/4.json", errors);
        if (levels < 7) {
            // Searching for the sentence lets other errors stand beside it; for 6 levels it ends
            // in "and has 6".
            EXPECT_NE(
                errors.ToString().find("[restaurants/4.json] levels: the adventure needs 7 levels, one per "
                                       "point of its path, and has " +
                                       std::to_string(levels)),
                std::string::npos)
                << errors.ToString();
        } else {
            EXPECT_EQ(errors.Size(), 0u) << levels;
        }
    }
}

}  // namespace
