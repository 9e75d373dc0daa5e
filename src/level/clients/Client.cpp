#include "level/clients/Client.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "level/LevelEvents.h"
#include "level/clients/ClientBehaviour.h"
#include "level/clients/Like.h"

namespace Zuzuvidi {

namespace {
// A like survives only while at least half the patience is left.
constexpr float LikeThreshold = 0.5f;
}  // namespace

void Client::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
}

void Client::Start() {
    _timer = _waitingTime;
}

void Client::Update() {
    // Patience runs while the client stands at the counter with its order shown, not while it walks in.
    if (_order.empty() || !_isWaiting) {
        SetHookResting(kUpdate, true);  // until an order is shown at the counter
        return;
    }
    _timer -= GetTime().DeltaTime();
    if (Progress() <= 0.0f) {
        GoAway();
        return;
    }
    if (_hasLike && Progress() < LikeThreshold) {
        _hasLike = false;
        ShowLike(false);
    }
}

float Client::Progress() const {
    return _waitingTime > 0.0f ? _timer / _waitingTime : 0.0f;
}

Engine::Transform& Client::Point() const {
    return _point ? *_point : GetTransform();
}

Engine::Transform* Client::LikeTranform() const {
    return _like ? &_like->GetTransform() : nullptr;
}

void Client::ShowLike(bool shown) {
    if (!_like) {
        return;
    }
    if (shown) {
        _like->Show();
    } else {
        _like->Hide();
    }
}

void Client::AddOrder(DishEnum dish) {
    _hasLike = true;
    ShowLike(true);
    _timer = _waitingTime;
    _order.push_back(dish);
    ++_ordersCount;
    SetHookResting(kUpdate, false);
}

void Client::ShowOrders() {
    _isWaiting = true;
    SetHookResting(kUpdate, false);
    _events->AddNewOrderHandler(*this);
}

bool Client::IsCanTakeOrder(DishEnum dish) const {
    if (std::find(_order.begin(), _order.end(), dish) != _order.end()) {
        return true;
    }
    return _anyOrder && !_order.empty() &&
           std::find(_forbiddenOrders.begin(), _forbiddenOrders.end(), dish) == _forbiddenOrders.end();
}

void Client::StartTakingOrder(DishEnum dish) {
    // A client who takes any dish gives up the first dish of its list, whatever comes.
    if (_anyOrder && !_order.empty()) {
        _order.erase(_order.begin());
        return;
    }
    RemoveOrder(dish);
}

void Client::RemoveOrder(DishEnum dish) {
    auto it = std::find(_order.begin(), _order.end(), dish);
    if (it != _order.end()) {
        _order.erase(it);
    }
}

void Client::Take(DishEnum dish) {
    // A dish that lands after its client walked off (patience ran out during the flight) reaches nobody:
    // counting it would serve the client twice and take an order from whoever stands here next.
    if (_ordersCount <= 0 || !_isWaiting) {
        Engine::Log::Warning(Engine::Log::Cat("Client: ", EnumName(dish), " arrived at ", Name(),
                                              " after its client left; the dish is lost"));
        return;
    }
    --_ordersCount;
    _events->TakeDishHandler(*this, dish);
    _timer = _waitingTime;
    if (_ordersCount == 0) {
        _isWaiting = false;
    }
}

void Client::Leave(Engine::Event<Client&>& announce) {
    _isWaiting = false;
    _order.clear();
    _ordersCount = 0;
    announce(*this);
    SkipDishHandler(*this);
}

void Client::GoAway() {
    Leave(_events->GoAwayHandler);
}

void Client::GoAwayWithoutAnimation() {
    Leave(_events->GoAwayWithoutAnimationHandler);
}

void Client::ApplyBehaviour(ClientType type, const ClientBehaviour& behaviour, float waitingTime) {
    _clientType = type;
    _waitingTime = waitingTime;
    _tips = behaviour.Tips();
    _anyOrder = behaviour.AnyOrder();
}

void Client::UpProgress() {
    _timer = _waitingTime;
}

void Client::HalfProgress() {
    _timer = _waitingTime * 0.5f;
}

void Client::ReduceProgress() {
    _timer -= _waitingTime / 3.0f;
}

}  // namespace Zuzuvidi
