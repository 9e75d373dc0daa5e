#pragma once
// The map's shop: three tabbed pages (sets, boosters, currency). Showing a page opens the window when it is
// closed (announced once by OpenDonateShopHandler), makes only that page's objects active and reports the
// page's screen view and resets that page's notification dots; closing it announces CloseHandler. It is also
// where a booster button sends a player who has none of that booster.

#include <array>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/BoosterShop.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Zuzuvidi::UI {

class IWindowAnalytics;
class ShopNotify;

class ShopWindow : public BaseWindow, public IBoosterShop {
public:
    static constexpr int PageCount = 3;
    static constexpr int SetsPage = 0;
    static constexpr int BoostersPage = 1;
    static constexpr int CurrencyPage = 2;
    static constexpr std::array<const char*, PageCount> PageEvents = {
        "screenview_shop_sets", "screenview_shop_boosters", "screenview_shop_berries"};

    // Raised when a page is shown while the shop was closed.
    Engine::Event<> OpenDonateShopHandler;
    // Raised after the shop was hidden.
    Engine::Event<> CloseHandler;

    // Set on the scene: the objects of each page, and the tab buttons that show page 0, 1 and 2.
    std::array<std::vector<Engine::GameObject*>, PageCount> _pages;
    std::vector<Engine::Button*> TabButtons;
    // The notification dots of each page, reset when the page is shown.
    std::array<std::vector<ShopNotify*>, PageCount> _notifies;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    // num outside 0..2 is clamped to the nearest page.
    void ShowPage(int num) override;
    void Hide() override;
    // The tab button of a page (the tutorial points at it); nothing past the tabs.
    Engine::Button* GetPageButton(int index) const;
    int CurrentPage() const { return _currentPage; }

private:
    IWindowAnalytics* _analytics = nullptr;
    int _currentPage = SetsPage;
    Engine::Subscriptions _tabClicks;
};

}  // namespace Zuzuvidi::UI
