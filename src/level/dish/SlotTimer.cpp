/*
 * Mirrors a slot's state in a progress ring. Slot events choose the sprites and the alpha, while
 * Update polls the slot for the fill. Values are kept in fields first and then handed to the
 * widgets, so the getters answer even when a widget is absent. Update rests while the slot is
 * idle, and the cooking and burning events wake it.
 */
#include "level/dish/SlotTimer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/cooking/FoodSlot.h"
#include "level/cooking/FoodSlotEvents.h"

namespace Zuzuvidi {

void SlotTimer::Start() {
    _alpha = 0.0f;
    _backSprite = normalSprite;
    _fillSprite = _greenSprite;
    // Applied before the slot lookup, so the ring starts hidden even if no slot is found.
    Apply();
    if (_slot == nullptr) {
        _slot = FindSlotInParents(GetGameObject());
    }
    if (_slot == nullptr) {
        Engine::Log::Error(Engine::Log::Cat("SlotTimer: [", Name(), "] has no slot"));
        return;
    }
    // Only the alpha changes here; the green fill and normal back come from Start or the last
    // Reset.
    _subscriptions += _slot->StartCookingHandler.Subscribe([this] {
        SetHookResting(kUpdate, false);
        SetAlpha(1.0f);
    });
    _subscriptions += _slot->CookCompleteHandler.Subscribe([this](bool canBurn) {
        if (!canBurn) {
            SetAlpha(0.0f);
            return;
        }
        // Woken again, since Update may have rested if it saw the slot neither cooking nor
        // burning.
        SetHookResting(kUpdate, false);
        _fillSprite = _redSprite;
        _backSprite = burningSprite;
        Apply();
    });
    _subscriptions += _slot->BurnCompleteHandler.Subscribe([this] { SetAlpha(0.0f); });
    _subscriptions += _slot->FreeSlotHandler.Subscribe([this] { Reset(); });
}

void SlotTimer::SetAlpha(float alpha) {
    _alpha = alpha;
    Apply();
}

void SlotTimer::Reset() {
    _fill = 0.0f;
    _fillSprite = _greenSprite;
    _alpha = 0.0f;
    _backSprite = normalSprite;
    Apply();
}

void SlotTimer::Apply() {
    if (_timerImage != nullptr) {
        _timerImage->SetFillAmount(_fill);
        _timerImage->SetSprite(_fillSprite);
    }
    if (slotBack != nullptr) {
        slotBack->SetSprite(_backSprite);
    }
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(_alpha);
    }
}

void SlotTimer::Update() {
    if (_slot != nullptr && GetTime().FrameCount() % 5 == 0) {
        _fill = _slot->Progress();
        if (_timerImage != nullptr) {
            _timerImage->SetFillAmount(_fill);
        }
        // Checked after the fill is handed over, so the ring rests on the slot's latest progress.
        if (!_slot->IsCooking() && !_slot->IsBurning()) {
            // An idle slot's progress stays 0 until it cooks or burns again, which wakes the ring.
            SetHookResting(kUpdate, true);
        }
    }
}

}  // namespace Zuzuvidi
