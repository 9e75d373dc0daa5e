/*
 * Walks the dish lists of both the normal and the infinite levels and reports each entry that the
 * menu can't supply. It goes on after an error, so one run lists all the bad entries.
 */
#include "level/config/ContentChecks.h"

#include "common/ConfigReader.h"

namespace Zuzuvidi {

bool CheckDishesOnMenu(const RestarauntConfig& restaurant, const std::string& restaurantAddress,
                       const FoodMenuScriptable& menu, const std::string& menuAddress,
                       Engine::ContentErrors& errors) {
    ConfigReader reader(restaurantAddress, errors);
    auto checkList = [&](const std::vector<LevelConfig>& levels, const std::string& listName) {
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const auto& dishes = levels[level].Dishes();
            for (std::size_t i = 0; i < dishes.size(); ++i) {
                // IsDeclared comes first because GetDish looks the dish up by its enum value; an
                // undeclared value must not reach that lookup.
                if (!IsDeclared(dishes[i]) || !menu.GetDish(dishes[i]).IsOnMenu()) {
                    reader.Error(IndexPath(FieldPath(IndexPath(listName, level), "dishes"), i),
                                 "dish " + EnumToString(dishes[i]) + " is not on the menu " + menuAddress);
                }
            }
        }
    };
    checkList(restaurant.Levels(), "levels");
    checkList(restaurant.InfiniteLevels(), "infiniteLevels");
    return reader.ErrorCount() == 0;
}

}  // namespace Zuzuvidi
