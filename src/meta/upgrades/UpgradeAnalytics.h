#pragma once
// What the upgrade shop reports, and the exact texts it reports them with. The shop talks to this small
// interface; ControllerUpgradeAnalytics sends it through the run's analytics controller.

#include <string>

#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi::UI {

class IUpgradeAnalytics {
public:
    virtual ~IUpgradeAnalytics() = default;
    // A screen or button line ("screenview_foodtruck_1_upgrade").
    virtual void LogEvent(const std::string& name) = 0;
    virtual void SendDesignEvent(const std::string& name) = 0;
    // An upgrade bought: its id (restaurant number and item name) and the level it was bought from.
    virtual void LogUpgrade(const std::string& id, int level) = 0;
    virtual void LogUiElementClicked(const std::string& element, const std::string& kind) = 0;
    virtual void SendProgressionEvent(Analytics::ProgressionStatus status, const std::string& part1,
                                      const std::string& part2, const std::string& part3) = 0;
};

// Through the controller: LogUpgrade is a design event named by the id with the level as its value, a
// clicked element a log line "element kind".
class ControllerUpgradeAnalytics final : public IUpgradeAnalytics {
public:
    explicit ControllerUpgradeAnalytics(Analytics::AnalyticsController& controller)
        : _controller(controller) {}
    void LogEvent(const std::string& name) override { _controller.LogEvent(name); }
    void SendDesignEvent(const std::string& name) override { _controller.SendDesignEvent(name); }
    void LogUpgrade(const std::string& id, int level) override {
        _controller.SendDesignEvent(id, static_cast<float>(level));
    }
    void LogUiElementClicked(const std::string& element, const std::string& kind) override {
        _controller.LogEvent(element + " " + kind);
    }
    void SendProgressionEvent(Analytics::ProgressionStatus status, const std::string& part1,
                              const std::string& part2, const std::string& part3) override {
        _controller.SendProgressionEvent(status, part1, part2, part3);
    }

private:
    Analytics::AnalyticsController& _controller;
};

// The texts, with the restaurant number put in.
namespace UpgradeTexts {
std::string ShopScreen(int restNum);        // screenview_foodtruck_{0}_upgrade
std::string BuyScreen(int restNum);         // screenview_foodtruck_{0}_upgrade_buy
std::string BoughtForBerries(int restNum);  // button_foodtruck_{0}_upgrade_berries
std::string BoughtFree(int restNum);        // button_foodtruck_{0}_upgrade_free
std::string NotEnoughScreen(int restNum);   // screenview_foodtruck_{0}_upgrade_notenough
std::string NotEnoughShop(int restNum);     // button_foodtruck_{0}_upgrade_notenough_shop
std::string NotEnoughCancel(int restNum);   // button_foodtruck_{0}_upgrade_notenough_cancel
std::string BuyWindowClosed(int restNum);   // button_foodtruck_{0}_upgrade_cancel
std::string UpgradeId(int restNum, const std::string& itemName);    // {0}{1}
std::string ShopElement(int restNum, const std::string& itemName);  // upgradesShop_{0}_{1}
inline constexpr const char* InGameCurrency = "ingameCurrency";
std::string ProgressionRestaurant(int restNum);  // 0{r}restNumber
std::string ProgressionLevel(int itemLevel);     // upgrade___shopItem__level{L}1
std::string AppliedDesignEvent(int restNum,
                               int levelBefore);  // buy:rewarded:glimbleburger{r}restNumberupgrade__{L}
}  // namespace UpgradeTexts

}  // namespace Zuzuvidi::UI
