/*
 * Switches the shop between its three pages. Start binds each tab to ShowPage with that tab's
 * index, and ShowPage is also the way in for outside callers, so opening, switching, dot resets
 * and the screen view report share one path. Hide takes the reverse way and announces the close
 * last.
 */
#include "meta/shop/ShopWindow.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/shop/ShopNotify.h"
#include "meta/windows/WindowAnalytics.h"

namespace Zuzuvidi::UI {

void ShopWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _analytics = &container.Get<IWindowAnalytics>();
}

// On the first frame, so tabs set on the scene after the window was added are wired too.
void ShopWindow::Start() {
    for (int i = 0; i < static_cast<int>(TabButtons.size()); ++i) {
        if (TabButtons[static_cast<std::size_t>(i)] != nullptr) {
            _tabClicks += TabButtons[static_cast<std::size_t>(i)]->AddListener([this, i] { ShowPage(i); });
        }
    }
}

void ShopWindow::OnDestroy() {
    _tabClicks.Clear();
    BaseWindow::OnDestroy();
}

void ShopWindow::ShowPage(int num) {
    // A num of 5 becomes 2 and -1 becomes 0, which keeps the indexing of _pages, _notifies and
    // PageEvents below in range.
    num = std::clamp(num, 0, PageCount - 1);
    // Tested before Show, so that it sees the state the caller found; changing tabs in an open
    // shop raises nothing.
    if (!GetGameObject().ActiveSelf()) {
        OpenDonateShopHandler.Invoke();
    }
    Show();
    _currentPage = num;
    for (int i = 0; i < PageCount; ++i) {
        for (auto* object : _pages[static_cast<std::size_t>(i)]) {
            if (object != nullptr) {
                object->SetActive(i == num);
            }
        }
    }
    for (auto* notify : _notifies[static_cast<std::size_t>(num)]) {
        if (notify != nullptr) {
            notify->ResetView();
        }
    }
    _analytics->LogEvent(PageEvents[static_cast<std::size_t>(num)]);
}

void ShopWindow::Hide() {
    BaseWindow::Hide();
    CloseHandler.Invoke();
}

Engine::Button* ShopWindow::GetPageButton(int index) const {
    // The scene fills TabButtons and entries may be null, so callers must check the result even
    // for an index in range.
    if (index < 0 || index >= static_cast<int>(TabButtons.size())) {
        return nullptr;
    }
    return TabButtons[static_cast<std::size_t>(index)];
}

}  // namespace Zuzuvidi::UI
