/*
 * Decides when the shop's notification dots are lit, by comparing a product's last grant with the
 * time its dot was acknowledged in the profile. ShopNotify is told the grant time by a caller and
 * stores the acknowledgement when reset, while ShopBtnNotify looks the products up itself and only
 * reads those times.
 */
#include "meta/shop/ShopNotify.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "meta/shop/Product.h"
#include "meta/shop/RewardProductState.h"
#include "meta/shop/ShopWindow.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi::UI {

void ShopNotify::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
}

void ShopNotify::Start() {
    if (_resetBtn != nullptr) {
        _reset = _resetBtn->AddListener([this] { ResetView(); });
    }
}

void ShopNotify::OnDisable() {
    if (_resetOnDisable) {
        ResetView();
    }
}

void ShopNotify::OnDestroy() {
    _reset.Reset();
}

void ShopNotify::Check(Engine::DateTime lastTime) {
    const Engine::DateTime acknowledged = _progressManager->GetNotifyTime(_iD);
    // The minimum time means never granted. Without this exit it would pass the comparison below
    // whenever the acknowledged time was the minimum too.
    if (lastTime == Engine::DateTime::MinValue()) {
        _isEnabled = false;
        return;
    }
    // Granted at 10:00 and acknowledged at 10:05 stays off; a new grant at 11:00 lights it.
    _isEnabled = lastTime >= acknowledged;
    if (_isEnabled) {
        Show();
    }
}

void ShopNotify::Show() {
    if (_image != nullptr) {
        _image->SetActive(true);
    }
}

void ShopNotify::Hide() {
    if (_image != nullptr) {
        _image->SetActive(false);
    }
}

void ShopNotify::ResetView() {
    // A dot that was not enabled is only hidden, so no acknowledgement is stored for it.
    if (_isEnabled) {
        _progressManager->SetNotifyTime(_iD);
    }
    Hide();
}

void ShopBtnNotify::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _clock = &container.Get<const Engine::WallClock>();
}

void ShopBtnNotify::Start() {
    CheckAll();
    if (_shopWindow != nullptr) {
        _closed = _shopWindow->CloseHandler.Subscribe([this] { CheckAll(); });
    }
}

void ShopBtnNotify::OnDestroy() {
    // The handler captures this, so the subscription is dropped with the component.
    _closed.Reset();
}

void ShopBtnNotify::CheckAll() {
    if (_image != nullptr) {
        _image->SetActive(false);
    }
    _isEnabled = false;
    const Engine::DateTime now = _clock->Now();
    // The two lists are paired by index, and the shorter one sets the limit.
    for (std::size_t i = 0; i < _rewardedProducts.size() && i < _notifyKeys.size(); ++i) {
        const auto& info = _progressManager->GetRewardProductInfo(_rewardedProducts[i]->Name());
        if (info.LastGetTime != Engine::DateTime::MinValue() && Shop::RewardProduct::IsEnabled(info, now)) {
            Check(info.LastGetTime, _notifyKeys[i]);
            // One dot serves all the products, so the first hit ends the search; going on would
            // let a later Check overwrite _isEnabled.
            if (_isEnabled) {
                return;
            }
        }
    }
}

void ShopBtnNotify::Check(Engine::DateTime lastTime, const std::string& id) {
    _isEnabled = lastTime >= _progressManager->GetNotifyTime(id);
    if (_isEnabled) {
        Show();
    }
}

void ShopBtnNotify::Show() {
    if (_image != nullptr) {
        _image->SetActive(true);
    }
}

}  // namespace Zuzuvidi::UI
