// The shop window's pages: which objects show, when opening is announced, what each page reports, and the tab
// buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/shop/ShopWindow.h"
#include "meta/windows/WindowAnalytics.h"
#include "meta/windows/WindowEvents.h"
#include "support/TestWorld.h"

namespace {

using namespace Zuzuvidi::UI;

// Keeps the names passed to LogEvent in call order and drops the other reports. The tests compare
// the list as a whole, so one more LogEvent call while a page opens would fail them.
class ShopEventRecorder : public IWindowAnalytics {
public:
    std::vector<std::string> events;
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void LogLevelStart(const std::string&) override {}
    void LogLevelCompleted(const std::string&) override {}
    void LogLevelFailed(const std::string&, float) override {}
    void LogMilestoneAchieved(const std::string&) override {}
    void LogAttributionLevelAchieved(int, int, int) override {}
    void SendProgressionEvent(ProgressionStatus, const std::string&, const std::string&, const std::string&,
                              std::optional<int>) override {}
    void SendDesignEvent(const std::string&) override {}
};

// A closed shop with two objects on each page and a tab button per page.
struct ShopFixture {
    TestWorld world;
    Engine::Screen screen{1280, 720};
    Engine::Input input{screen};
    WindowEvents events;
    ShopEventRecorder analytics;
    ShopWindow* shop = nullptr;
    int opened = 0;
    int closed = 0;
    // Declared last so that it is destroyed first: the handlers capture this and write to the
    // counters, so they must be gone before the other members are.
    Engine::Subscriptions subscriptions;

    ShopFixture() {
        world.World().AddFrameSystem(input);
        world.World().ProjectContainer().Bind(screen);
        world.World().ProjectContainer().Bind(input);
        world.World().ProjectContainer().Bind(events);
        // The explicit type registers the recorder under the interface. Left to deduction, it
        // would be bound as ShopEventRecorder, and a lookup of IWindowAnalytics would not find it.
        world.World().ProjectContainer().Bind<IWindowAnalytics>(analytics);
        auto& canvas = world.Create("UI");
        canvas.AddComponent<Engine::Canvas>();
        auto& object = world.Create("ShopWindow", &canvas);
        object.AddComponent<Engine::RectTransform>().Stretch();
        shop = &AddWindow<ShopWindow>(object);
        for (int page = 0; page < ShopWindow::PageCount; ++page) {
            for (int i = 0; i < 2; ++i) {
                auto& item =
                    world.Create("Page" + std::to_string(page) + "Item" + std::to_string(i), &object);
                item.AddComponent<Engine::RectTransform>();
                shop->_pages[static_cast<std::size_t>(page)].push_back(&item);
            }
            auto& tab = world.Create("Tab" + std::to_string(page), &object);
            tab.AddComponent<Engine::RectTransform>();
            // Tabs are added in page order, so a tab's index in the list is the number of the page
            // it should show.
            shop->TabButtons.push_back(&tab.AddComponent<Engine::Button>());
        }
        // Closed before the counters subscribe, so nothing announced while the scene is set up
        // reaches opened or closed.
        object.SetActive(false);
        subscriptions += shop->OpenDonateShopHandler.Subscribe([this] { ++opened; });
        subscriptions += shop->CloseHandler.Subscribe([this] { ++closed; });
        world.Frames(1);
    }

    // Gives a page's number once for each of its active items, in rising order. With two items a
    // page, {1, 1} means page 1 is fully shown and the others fully hidden; {1} would be half a
    // page, and {1, 2} an item left over from a switch.
    std::vector<int> ActivePages() const {
        std::vector<int> pages;
        for (int page = 0; page < ShopWindow::PageCount; ++page) {
            for (auto* item : shop->_pages[static_cast<std::size_t>(page)]) {
                if (item->ActiveSelf()) {
                    pages.push_back(page);
                }
            }
        }
        return pages;
    }
};

TEST(ShopWindow, ShowingAPageOfAClosedShopAnnouncesTheOpeningOnce) {
    ShopFixture f;
    f.shop->ShowPage(1);
    EXPECT_EQ(f.opened, 1);
    EXPECT_TRUE(f.shop->IsOpened());
    EXPECT_EQ(f.ActivePages(), (std::vector<int>{1, 1}));
    EXPECT_EQ(f.analytics.events, std::vector<std::string>{"screenview_shop_boosters"});

    // The shop is still open here, so this call swaps the items and reports the new page without a
    // second opening. The list now holds both reports, hence the look at its last entry.
    f.shop->ShowPage(2);
    EXPECT_EQ(f.opened, 1);
    EXPECT_EQ(f.ActivePages(), (std::vector<int>{2, 2}));
    EXPECT_EQ(f.shop->CurrentPage(), 2);
    EXPECT_EQ(f.analytics.events.back(), "screenview_shop_berries");
}

TEST(ShopWindow, HidingAnnouncesTheCloseAndTheNextShowIsAnOpeningAgain) {
    ShopFixture f;
    f.shop->ShowPage(0);
    EXPECT_EQ(f.analytics.events, std::vector<std::string>{"screenview_shop_sets"});
    f.shop->Hide();
    // Checked before a frame runs: the close is announced by Hide itself and not at the end of the
    // fade.
    EXPECT_EQ(f.closed, 1);
    f.world.Frames(30);  // the fade out ends with the window inactive
    f.shop->ShowPage(0);
    EXPECT_EQ(f.opened, 2);
}

TEST(ShopWindow, TabButtonsShowTheirPages) {
    ShopFixture f;
    f.shop->ShowPage(0);
    f.world.Frames(30);  // taps count once the fade in is over
    // Click tells whether the tap was taken. Asserting it keeps a refused tap from showing up as a
    // wrong page below.
    ASSERT_TRUE(f.shop->GetPageButton(2)->Click());
    EXPECT_EQ(f.ActivePages(), (std::vector<int>{2, 2}));
    // A number without a tab gives null on either side of the range, so a caller has to test the
    // pointer before clicking.
    EXPECT_EQ(f.shop->GetPageButton(3), nullptr);
    EXPECT_EQ(f.shop->GetPageButton(-1), nullptr);
}

}  // namespace
