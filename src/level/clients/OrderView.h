#pragma once
// A client's order bubble, on its own object under the client position: one slot per dish wanted. It is
// hidden when created, opens when the client arrives, redraws as dishes arrive, and closes after a short
// success or failure show. It hides only itself: the client on the position keeps its own state (patience
// runs while it waits at the counter), so nothing the game counts depends on whether the bubble shows.
//
// Bubble animation states: "Open" (whenever shown), "Success", "Fail", played on the Animator of the bubble's
// object when it has one; the last state played is also kept here.

#include <string>
#include <vector>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

// The stages of an order bubble.
enum class OrderViewState : std::int32_t { Prepare, Active, Failed, Serviced };

namespace Engine {
class Animator;
}

namespace Zuzuvidi {
struct LevelEvents;

class Client;
class FoodMenu;
class Level;
class OrderViewSlot;
class ProgressManager;

class OrderView : public Engine::Component {
public:
    OrderView() = default;
    OrderView(float successDisableDelay, float failDisableDelay)
        : _successDisableDelay(successDisableDelay), _failDisableDelay(failDisableDelay) {}

    // Scene set-up: the bubble's slots (at least three) and its effects (objects activated to play them).
    void SetSlots(std::vector<OrderViewSlot*> slots) { _slots = std::move(slots); }
    void SetEffects(Engine::GameObject* successFX, Engine::GameObject* failFX) {
        _successFX = successFX;
        _failFX = failFX;
    }

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;

    OrderViewState State() const { return _state; }
    const std::string& LastAnimation() const { return _lastAnimation; }
    const std::vector<OrderViewSlot*>& Slots() const { return _slots; }

private:
    void Redraw(DishEnum delivered);
    void Play(const char* state);
    void PlayEffect(Engine::GameObject* effect);
    void HideSlots();
    void Fail(bool animated);
    void DisableLater(float seconds);
    Engine::Routine DisableAfter(float seconds);

    std::vector<OrderViewSlot*> _slots;
    Engine::GameObject* _successFX = nullptr;
    Engine::GameObject* _failFX = nullptr;
    float _successDisableDelay = 1.0f;
    float _failDisableDelay = 1.0f;
    FoodMenu* _foodMenu = nullptr;
    Level* _level = nullptr;
    LevelEvents* _events = nullptr;
    ProgressManager* _progressManager = nullptr;
    Client* _client = nullptr;
    Engine::Animator* _animator = nullptr;
    OrderViewState _state = OrderViewState::Prepare;
    std::string _lastAnimation;
    Engine::RoutineId _disabling = 0;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
