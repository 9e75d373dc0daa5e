/*
 * Runs an advert-paid product's button between collecting adverts, offering the gift and cooling
 * down. A tap goes out through the shared events object, and the outcome comes back through the
 * rewarded shop's two handlers, to which Initialize subscribes. What is shown comes from the
 * product's stored record, read through Info(), and from the local countdown in _seconds.
 * Construct must come before Initialize, and later changes to the button's state pass through
 * SetInteractable so that they respect the hold after a tap.
 */
#include "meta/shop/BuyForRewardBtn.h"

#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/shop/Product.h"
#include "meta/shop/RewardProductState.h"
#include "meta/shop/RewardedShop.h"
#include "meta/shop/ShopNotify.h"
#include "meta/windows/RewardedAds.h"
#include "progress/ProgressManager.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::Shop {
namespace {

constexpr const char* WatchKey = "ui_watch";
constexpr const char* GiftKey = "ui_gift";
// The countdown's text is refreshed on every tenth frame.
constexpr long long CountdownFrames = 10;

}  // namespace

void BuyForRewardBtn::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _ads = &container.Get<UI::IRewardedAds>();
    _clock = &container.Get<const Engine::WallClock>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
    _events = &container.Get<RewardedShopEvents>();
}

// Looks the record up by product name on each call instead of keeping a reference. It does not
// test _rewardedProduct, so callers must know that it is set.
Profile::RewardProductInfo& BuyForRewardBtn::Info() const {
    return _progressManager->GetRewardProductInfo(_rewardedProduct->Name());
}

// A repeated call returns at once, which keeps the button from subscribing twice and handling each
// event twice.
void BuyForRewardBtn::Initialize(RewardedShop& rewardedShop) {
    if (_rewardedProduct == nullptr || _initialized) {
        return;
    }
    _initialized = true;
    _button = GetGameObject().GetComponent<Engine::Button>();
    if (_button != nullptr) {
        _click = _button->AddListener([this] { OnClick(); });
    }
    _bought = rewardedShop.ProductBoughtHandler.Subscribe(
        [this](Product& product, int interval) { OnProductBought(product, interval); });
    _watched = rewardedShop.ProductRewardAdWatchHandler.Subscribe(
        [this](Product& product, int adsLeft) { OnRewardAdWatch(product, adsLeft); });
    // With another kind of buyer _price keeps its default of 1.
    if (const auto* buyer = dynamic_cast<const RewardVideoBuyer*>(&_rewardedProduct->GetBuyer())) {
        _price = buyer->Price();
    }
    auto& info = Info();
    const auto now = _clock->Now();
    if (RewardProduct::IsEnabled(info, now)) {
        // Paints the bar from the stored count by acting as if this product's advert had just been
        // watched.
        OnRewardAdWatch(*_rewardedProduct, info.AdsLeft);
        for (auto* notify : _shopNotifies) {
            notify->Check(info.LastGetTime);
        }
        if (info.Price == 1 && _barText != nullptr) {
            _barText->SetText(_texts->GetString(WatchKey));
        }
    } else {
        if (_textField != nullptr) {
            _textField->SetText(RewardProduct::Countdown(RewardProduct::SecondsLeft(info, now)));
        }
        if (_bar != nullptr) {
            _bar->SetActive(false);
        }
        // Has to come before EnableStep, which loads _seconds only while the timer flag is set.
        // Otherwise _seconds would still be 0 and the next Update would end the cool-down.
        SetTimerEnable(true);
        EnableStep();
    }
}

void BuyForRewardBtn::OnEnable() {
    if (_initialized) {
        EnableStep();
    }
}

void BuyForRewardBtn::EnableStep() {
    if (_isTimerEnable) {
        // Taken from the wall clock again, not from the frame-counted value, so time spent
        // disabled counts towards the cool-down.
        _seconds = static_cast<float>(RewardProduct::SecondsLeft(Info(), _clock->Now()));
        if (_bar != nullptr) {
            _bar->SetActive(false);
        }
    }
    UpdateView();
    // Paired with the reset in OnDisable, so a hidden button does not react to loaded adverts.
    _loaded = _ads->RewardedLoadedHandler().Subscribe([this] { UpdateView(); });
}

void BuyForRewardBtn::OnDisable() {
    _loaded.Reset();
    // Routines end with the object: a hold on taps that was cut short gives the button its state back.
    if (_blocked) {
        StopRoutine(_block);
        _blocked = false;
        if (_button != nullptr) {
            _button->SetInteractable(_interactableAfterBlock);
        }
    }
}

void BuyForRewardBtn::OnDestroy() {
    _click.Reset();
    _bought.Reset();
    _watched.Reset();
    _loaded.Reset();
}

void BuyForRewardBtn::SetTimerEnable(bool value) {
    _isTimerEnable = value;
    if (_button != nullptr) {
        SetInteractable(!value);
    }
}

// During the hold the value is only remembered, and BlockClicks or OnDisable applies it later. If
// a view update finds no advert ready one second after a tap, the button is still off when the
// hold ends.
void BuyForRewardBtn::SetInteractable(bool value) {
    if (_blocked) {
        _interactableAfterBlock = value;
    } else if (_button != nullptr) {
        _button->SetInteractable(value);
    }
}

void BuyForRewardBtn::UpdateView() {
    if (_rewardedProduct == nullptr) {
        return;
    }
    if (Info().Price == 1 && _barText != nullptr) {
        _barText->SetText(_texts->GetString(WatchKey));
    }
    // Also while the cool-down runs: the rewarded shop ignores a tap then. Without a network no advert can
    // be ready, and a tap says why instead of doing nothing.
    SetInteractable(_ads->IsRewardedAdReady() || !_ads->IsInternetReachable());
}

void BuyForRewardBtn::Update() {
    if (!_isTimerEnable) {
        return;
    }
    const auto& time = GetWorld().GetTime();
    // Counts down by frame time between the wall-clock readings; the cool-down ends on the first
    // frame that takes the value below zero.
    _seconds -= time.DeltaTime();
    if (time.FrameCount() % CountdownFrames == 0 && _textField != nullptr) {
        _textField->SetText(RewardProduct::Countdown(_seconds));
    }
    if (_seconds < 0.0f) {
        SetTimerEnable(false);
        TimeOver();
    }
}

void BuyForRewardBtn::TimeOver() {
    const auto& info = Info();
    // The two differ once at least one advert has been counted towards the next gift.
    if (info.AdsLeft != info.Price) {
        for (auto* notify : _shopNotifies) {
            notify->ResetView();
        }
    }
    UpdateBar();
}

// The event also arrives for other products' adverts. Those still repaint this bar from its own
// record, unless this product's Price is 1; the dots are reset only for its own advert.
void BuyForRewardBtn::OnRewardAdWatch(Product& product, int adsLeft) {
    const bool own = &product == _rewardedProduct;
    const auto& info = Info();
    if (own && adsLeft != info.Price) {
        for (auto* notify : _shopNotifies) {
            notify->ResetView();
        }
    }
    if (info.Price != 1 || own) {
        UpdateBar();
    }
}

void BuyForRewardBtn::OnProductBought(Product& product, int interval) {
    if (&product != _rewardedProduct) {
        return;
    }
    if (_textField != nullptr) {
        _textField->SetText(RewardProduct::Countdown(interval));
    }
    // Set before the timer starts, so Update never counts from the previous cool-down's leftover.
    _seconds = static_cast<float>(interval);
    SetTimerEnable(true);
    // The bar comes back when the cool-down is over.
    if (_bar != nullptr) {
        _bar->SetActive(false);
    }
    UpdateBar();
    if (_flyingIcons) {
        _flyingIcons();
    }
}

void BuyForRewardBtn::UpdateBar() {
    const auto& info = Info();
    // During a cool-down nothing is painted, which leaves the countdown text and the hidden bar
    // alone.
    if (!RewardProduct::IsEnabled(info, _clock->Now())) {
        return;
    }
    if (info.AdsLeft <= 0) {
        if (_textField != nullptr) {
            _textField->SetText(_texts->GetString(GiftKey));
        }
        if (_bar != nullptr) {
            _bar->SetActive(false);
        }
        return;
    }
    // With _price 5 and 3 adverts left, watched is 2, the text reads "2/5" and the bar fills to
    // 0.4.
    const int watched = _price - info.AdsLeft;
    if (_barText != nullptr) {
        _barText->SetText(info.Price == 1 ? _texts->GetString(WatchKey)
                                          : std::to_string(watched) + "/" + std::to_string(_price));
    }
    if (_textField != nullptr) {
        _textField->SetText("");
    }
    if (_bar != nullptr) {
        _bar->SetActive(true);
    }
    // The test on _price prevents a division by zero.
    if (_barImage != nullptr && _price > 0) {
        _barImage->SetFillAmount(static_cast<float>(watched) / static_cast<float>(_price));
    }
    for (auto* notify : _shopNotifies) {
        notify->Check(info.LastGetTime);
    }
}

void BuyForRewardBtn::OnClick() {
    if (_rewardedProduct == nullptr) {
        return;
    }
    _events->ClickWatchRewardAdHandler.Invoke(*_rewardedProduct);
    // A running hold is not started again: the button is already forced off, and saving that state
    // would leave it off afterwards.
    if (_button == nullptr || _blocked) {
        return;
    }
    // Read after the event is sent, so a change its handlers have made by now is the state that
    // gets restored.
    _interactableAfterBlock = _button->Interactable();
    _button->SetInteractable(false);
    _blocked = true;
    _block = StartRoutine(BlockClicks());
}

// Ends the hold by itself; OnDisable stops this routine and restores the button if the hold is cut
// short.
Engine::Routine BuyForRewardBtn::BlockClicks() {
    co_await Engine::WaitRealSeconds(ClickBlockRealSeconds);
    _blocked = false;
    if (_button != nullptr) {
        _button->SetInteractable(_interactableAfterBlock);
    }
}

}  // namespace Zuzuvidi::Shop
