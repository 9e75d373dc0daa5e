#pragma once
// One client position at the counter with the order of whoever stands there: the dishes still wanted, the
// patience left, the tip, whether a like can still be earned and whether any dish is accepted. The position's
// object (which also carries the order bubble) is active only while a client is at the counter, so patience
// runs and dishes can be served only then.
//
// Two counts: Order() shrinks when a dish starts flying here (the dish is reserved), OrdersCount() when it
// arrives (Take).

#include <vector>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Zuzuvidi {
struct LevelEvents;

class ClientBehaviour;
namespace UI {
class Like;
}

class Client : public Engine::Component {
public:
    // This client dropped its remaining orders (right after going away).
    Engine::Event<Client&> SkipDishHandler;

    // Scene set-up: where the walker stands (default: the position's own transform) and the like icon.
    void SetPoint(Engine::Transform& point) { _point = &point; }
    void SetLike(UI::Like& like) { _like = &like; }

    void Construct(Engine::Container& container) override;
    void Start() override;
    void Update() override;

    void AddOrder(DishEnum dish);
    // The walker arrived: the client waits and shows its order.
    void ShowOrders();
    bool IsCanTakeOrder(DishEnum dish) const;
    // A dish starts flying here: it is no longer wanted by this client.
    void StartTakingOrder(DishEnum dish);
    void TakeOrder(DishEnum dish) { Take(dish); }
    // The dish arrived.
    void Take(DishEnum dish);
    void RemoveOrder(DishEnum dish);
    void GoAway();
    void GoAwayWithoutAnimation();
    void ApplyBehaviour(ClientType type, const ClientBehaviour& behaviour, float waitingTime);
    void SetForbiddenOrders(const std::vector<DishEnum>& forbidden) { _forbiddenOrders = forbidden; }

    // Patience changes: full, half, a third off.
    void UpProgress();
    void HalfProgress();
    void ReduceProgress();

    // Patience ratio: 1 is full, 0 is gone.
    float Progress() const;
    float Timer() const { return _timer; }
    void SetTimer(float seconds) { _timer = seconds; }
    float WaitingTime() const { return _waitingTime; }
    int Tips() const { return _tips; }
    bool AnyOrder() const { return _anyOrder; }
    ClientType Type() const { return _clientType; }
    bool HasLike() const { return _hasLike; }
    int OrdersCount() const { return _ordersCount; }
    bool IsWaiting() const { return _isWaiting; }
    const std::vector<DishEnum>& Order() const { return _order; }
    const std::vector<DishEnum>& ForbiddenOrders() const { return _forbiddenOrders; }
    // Where the walker stands.
    Engine::Transform& Point() const;
    // The like icon's transform (null without one).
    Engine::Transform* LikeTranform() const;

private:
    void ShowLike(bool shown);
    void Leave(Engine::Event<Client&>& announce);

    float _waitingTime = 0.0f;
    int _tips = 0;
    bool _anyOrder = false;
    ClientType _clientType = ClientType::Regular;
    std::vector<DishEnum> _order;
    UI::Like* _like = nullptr;
    LevelEvents* _events = nullptr;
    Engine::Transform* _point = nullptr;
    std::vector<DishEnum> _forbiddenOrders;
    float _timer = 0.0f;
    bool _hasLike = true;
    int _ordersCount = 0;
    bool _isWaiting = false;
};

}  // namespace Zuzuvidi
