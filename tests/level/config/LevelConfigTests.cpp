/*
 * Checks the limits and derived numbers of level descriptions built in memory: the cap on dishes
 * per client, the count of special clients and the defaults of an empty configuration.
 */
#include "level/config/LevelConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zuzuvidi {
namespace {

TEST(LevelConfigTest, AtMostThreeDishesPerClientAsARealAverage) {
    struct Case {
        int clients;
        int dishes;
        bool tooMany;
    };
    // 13 for 4 is 3.25 per client: rejected although 13 / 4 is 3 in whole numbers.
    const Case cases[] = {{4, 12, false}, {4, 13, true}, {5, 7, false},
                          {1, 4, true},   {0, 1, true},  {0, 0, false}};
    for (const auto& c : cases) {
        const LevelConfig config(
            {.ClientNum = c.clients,
             .Dishes = std::vector<DishEnum>(static_cast<std::size_t>(c.dishes), DishEnum::Drink)});
        // The two rows without clients pin both ends: one dish for nobody is too many, no dishes
        // for nobody is fine.
        EXPECT_EQ(config.HasTooManyOrders(), c.tooMany) << c.dishes << " dishes for " << c.clients;
    }
    EXPECT_EQ(TooManyOrdersLog, "Too many orders in level config ");
    EXPECT_EQ(MaxOrdersForClient, 3);
}

TEST(LevelConfigTest, SpecialClientsLeaveOutTheRegularEntry) {
    auto types = EnumedArray<int, ClientType>::Create();
    // The large entry makes a mistake visible: with Regular included the sum would be 12 instead
    // of 2 + 1 = 3.
    types.SetValue(ClientType::Regular, 9);
    types.SetValue(ClientType::Happy, 2);
    types.SetValue(ClientType::Forgetful, 1);
    const LevelConfig config({.ClientNum = 4, .ClientTypes = types});
    EXPECT_EQ(config.SpecialClientsCount(), 3);
}

TEST(LevelConfigTest, OrdersCountFlagIsSettable) {
    LevelConfig config;
    EXPECT_FALSE(config.NotRandomizeOrdersCount());
    config.SetNotRandomizeOrdersCount(true);
    EXPECT_TRUE(config.NotRandomizeOrdersCount());
    EXPECT_EQ(config.LevelBonusGoal(), LevelBonusGoals::None);
    // Even a default reward has one entry for each Resource.
    EXPECT_EQ(config.Reward().Length(), EnumCount<Resource>);
}

}  // namespace
}  // namespace Zuzuvidi
