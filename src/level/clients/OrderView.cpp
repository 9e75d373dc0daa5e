/*
 * Keeps a client's order bubble in step with its order. Awake finds the client and subscribes to
 * the level events; deliveries and skips lead to Redraw, a new order reopens the bubble, and a
 * departure leads to Fail. Closing after a success or a failure goes through one delayed routine,
 * whose id in _disabling lets a new client cancel it. _state keeps a failed bubble from also being
 * closed as a success.
 */
#include "level/clients/OrderView.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/animator/Animator.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "level/clients/OrderViewSlot.h"
#include "level/config/FoodMenu.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void OrderView::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
    _foodMenu = &container.Get<FoodMenu>();
    _level = &container.Get<Level>();
    _progressManager = &container.Get<ProgressManager>();
}

void OrderView::Awake() {
    // The client of the position the bubble sits on (its own object or one above it).
    for (Engine::GameObject* object = &GetGameObject(); object && !_client; object = object->Parent()) {
        _client = object->GetComponent<Client>();
    }
    _animator = GetGameObject().GetComponent<Engine::Animator>();
    if (_client) {
        _subscriptions += _events->TakeDishHandler.Subscribe([this](Client& client, DishEnum dish) {
            if (&client == _client) {
                Redraw(dish);
            }
        });
        _subscriptions += _events->AddNewOrderHandler.Subscribe([this](Client& client) {
            if (&client != _client) {
                return;
            }
            // A new client: a close still pending from the last one must not hide it.
            if (_disabling != 0) {
                StopRoutine(_disabling);
                _disabling = 0;
            }
            // RawMainDish stands for "no dish delivered" in calls to Redraw, as in the set-up and
            // skip calls below.
            Redraw(DishEnum::RawMainDish);
            // Activating an inactive bubble runs OnEnable, which plays "Open".
            GetGameObject().SetActive(true);
            _state = OrderViewState::Active;
        });
        _subscriptions += _events->GoAwayHandler.Subscribe([this](Client& client) {
            if (&client == _client) {
                Fail(true);
            }
        });
        _subscriptions += _events->GoAwayWithoutAnimationHandler.Subscribe([this](Client& client) {
            if (&client == _client) {
                Fail(false);
            }
        });
        _subscriptions +=
            _client->SkipDishHandler.Subscribe([this](Client&) { Redraw(DishEnum::RawMainDish); });
    }
    // The slots are brought into line first, then the bubble stays hidden until an order arrives.
    Redraw(DishEnum::RawMainDish);
    GetGameObject().SetActive(false);
}

void OrderView::Play(const char* state) {
    _lastAnimation = state;
    if (_animator) {
        _animator->Play(state);
    }
}

void OrderView::OnEnable() {
    Play("Open");
}

void OrderView::Redraw(DishEnum delivered) {
    if (!_client) {
        return;
    }
    const auto& order = _client->Order();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        OrderViewSlot* slot = _slots[i];
        // Slots are filled from the front and the rest hidden: two dishes on three slots leave the
        // third inactive. Dishes beyond the number of slots are not drawn.
        if (i < order.size()) {
            slot->GetGameObject().SetActive(true);
            static const std::vector<FoodComponentEnum> none;
            const auto& components =
                _foodMenu->Menu ? _foodMenu->Menu->GetDish(order[i]).FoodComponents : none;
            slot->SetComponents(components, _client->AnyOrder());
        } else {
            slot->GetGameObject().SetActive(false);
        }
    }
    // The bubble closes when nothing is wanted any more (a dish still in flight keeps it open).
    if (!order.empty() || _client->OrdersCount() > 0 || _state == OrderViewState::Failed) {
        return;
    }
    // Nothing was delivered, for example because the last dish was skipped, so the bubble closes
    // at once without the success animation.
    if (delivered == DishEnum::RawMainDish) {
        GetGameObject().SetActive(false);
        return;
    }
    _state = OrderViewState::Serviced;
    PlayEffect(_successFX);
    Play("Success");
    DisableLater(_successDisableDelay);
}

void OrderView::HideSlots() {
    for (OrderViewSlot* slot : _slots) {
        slot->GetGameObject().SetActive(false);
    }
}

// The unanimated form skips the effect and the animation but still closes after the same delay. An
// inactive bubble needs no closing, yet it is still marked Failed.
void OrderView::Fail(bool animated) {
    HideSlots();
    if (GetGameObject().ActiveInHierarchy()) {
        if (animated) {
            PlayEffect(_failFX);
            Play("Fail");
        }
        DisableLater(_failDisableDelay);
    }
    _state = OrderViewState::Failed;
}

void OrderView::PlayEffect(Engine::GameObject* effect) {
    if (effect) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void OrderView::DisableLater(float seconds) {
    // Replaces a pending close, so only the latest delay counts; an older routine left running
    // could hide the bubble too early.
    if (_disabling != 0) {
        StopRoutine(_disabling);
    }
    _disabling = StartRoutine(DisableAfter(seconds));
}

Engine::Routine OrderView::DisableAfter(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    // Cleared before hiding, so that no later call tries to stop a routine that has already run
    // its course.
    _disabling = 0;
    GetGameObject().SetActive(false);
}

}  // namespace Zuzuvidi
