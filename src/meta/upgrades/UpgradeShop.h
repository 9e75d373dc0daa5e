#pragma once
// The upgrade shop of one restaurant: a tile per catalogue item (tiles beyond the catalogue hidden), one
// recommended item marked, and the buy window over it. Opened from a truck's or the briefing's upgrade
// button with ShowRestaraunt; when it opens, every tile refreshes, which applies deliveries that arrived
// meanwhile (also while the game was closed). All tiles fit the window, so there is no scrolling to freeze:
// FreezeScroll only records the wish for the tutorial.

#include <vector>

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"
#include "progress/upgrades/UpgradeCatalogue.h"

namespace Zuzuvidi {

class ProgressManager;

namespace UI {

class BuyUpgradeWindow;
class IUpgradeAnalytics;
class UpgradeShopItemView;

class UpgradeShop : public BaseWindow {
public:
    // Raised when the shop opens from closed.
    Engine::Event<> OpenShopHandler;
    // Names the item to mark as recommended.
    Engine::Event<const UpgradeShopItem&> ShowRecommendationHandler;

    // Per restaurant, in order (index = restaurant number - 1).
    std::vector<RecommendedUpgrades> _recommendeds;
    std::vector<UpgradesList> _upgradesLists;
    std::vector<UpgradeShopItemView*> _shopItemViews;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;
    void OnBackButtonClick() override;

    void ShowRestaraunt(int restNum);
    void Show() override;
    void Hide() override;
    // Applies every delivery of the shown restaurant's items that has arrived; saves once if any did.
    void CheckDelivery();
    void FreezeScroll() { _scrollEnabled = false; }
    bool ScrollEnabled() const { return _scrollEnabled; }
    int RestLevel() const { return _restLevel; }
    int CurrentLevel() const { return _currentLevel; }

private:
    void ShowRecommendation();
    const UpgradesList* ListOf(int restNum) const;

    ProgressManager* _progressManager = nullptr;
    BuyUpgradeWindow* _buyUpgradeWindow = nullptr;
    IUpgradeAnalytics* _analytics = nullptr;
    Engine::Subscriptions _subscriptions;
    int _currentLevel = 1;
    int _restLevel = 1;
    bool _scrollEnabled = true;
};

}  // namespace UI
}  // namespace Zuzuvidi
