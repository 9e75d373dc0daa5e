#include "level/dish/SlotTimer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "level/cooking/FoodSlot.h"
#include "level/cooking/FoodSlotEvents.h"

namespace Zuzuvidi {

void SlotTimer::Start() {
    _alpha = 0.0f;
    _backSprite = normalSprite;
    _fillSprite = _greenSprite;
    if (_slot == nullptr) {
        _slot = FindSlotInParents(GetGameObject());
    }
    if (_slot == nullptr) {
        Engine::Log::Error(Engine::Log::Cat("SlotTimer: [", Name(), "] has no slot"));
        return;
    }
    _subscriptions += _slot->StartCookingHandler.Subscribe([this] { _alpha = 1.0f; });
    _subscriptions += _slot->CookCompleteHandler.Subscribe([this](bool canBurn) {
        if (!canBurn) {
            _alpha = 0.0f;
            return;
        }
        _fillSprite = _redSprite;
        _backSprite = burningSprite;
    });
    _subscriptions += _slot->BurnCompleteHandler.Subscribe([this] { _alpha = 0.0f; });
    _subscriptions += _slot->FreeSlotHandler.Subscribe([this] { Reset(); });
}

void SlotTimer::Reset() {
    _fill = 0.0f;
    _fillSprite = _greenSprite;
    _alpha = 0.0f;
    _backSprite = normalSprite;
}

void SlotTimer::Update() {
    if (_slot != nullptr && GetTime().FrameCount() % 5 == 0) {
        _fill = _slot->Progress();
    }
}

}  // namespace Zuzuvidi
