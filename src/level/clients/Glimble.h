#pragma once
// The walking character of a client: taken from the object pool by the client spawner, it walks to its client
// position, waits there while the client's order is open, reacts for 1.5 s when the client is done (content
// or upset), walks to an exit point and goes back to the pool 2 s after reaching it.
//
// Its animator is driven through the parameters "IsWalking" (bool), "Waiting" (float: the client's patience
// ratio, set every frame) and the triggers "AllOrders" (leaving served), "NoOrders" (leaving unserved),
// "TakeOrder" (received a dish and still wants more) and "Cake" (hit by a cake). Until an animator is
// attached the parameters are kept here, where a view can read them.

#include <map>
#include <string>
#include <vector>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/animator/Animator.h"
#include "services/pool/IPooledObject.h"

namespace Engine {
class SkeletonAnimation;
class Transform;
class WorldRenderer;
}  // namespace Engine

namespace Zuzuvidi {
struct LevelEvents;
namespace Pool {
class ObjectPooler;
}

class Client;

// The parameters the walker's state machine reads.
struct GlimbleAnimatorState {
    std::map<std::string, bool> Bools;
    std::map<std::string, float> Floats;
    // Every trigger set, in order (a state machine consumes them; views and tests read them).
    std::vector<std::string> Triggers;

    void SetBool(const std::string& name, bool value) { Bools[name] = value; }
    void SetFloat(const std::string& name, float value) { Floats[name] = value; }
    void SetTrigger(const std::string& name) { Triggers.push_back(name); }
    bool GetBool(const std::string& name) const {
        auto it = Bools.find(name);
        return it != Bools.end() && it->second;
    }
    float GetFloat(const std::string& name) const {
        auto it = Floats.find(name);
        return it == Floats.end() ? 0.0f : it->second;
    }
};

class Glimble : public Engine::Component, public Pool::IPooledObject {
public:
    // This walker starts to walk away (served or not).
    Engine::Event<Glimble&> ClientServicedHandler;

    static constexpr float ArrivalDistance = 0.1f;
    static constexpr float ReactionSeconds = 1.5f;
    static constexpr float ReturnDelaySeconds = 2.0f;

    explicit Glimble(ZuzuvidIkin skin = ZuzuvidIkin::Regular, float speed = 3.0f)
        : _skin(skin), _speed(speed) {}

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Initialize();
    void StartWalk(Client& client);
    void SetOrder(int order);
    void GoServiced(Engine::Transform& point);
    void GoUnserviced(Engine::Transform& point);
    // Faces right (horizontal scale −1) when walking from a smaller x to a larger one, else left.
    void SetFlip(float from, float to);

    // Pooled object.
    void OnObjectSpawn() override {}
    void ReturnToPool() override;

    ZuzuvidIkin Skin() const { return _skin; }
    float Speed() const { return _speed; }
    bool IsWalking() const { return _isWalking; }
    void SetIsWalking(bool walking);
    bool IsServiced() const { return _isServiced; }
    Client* GetClient() const { return _client; }
    // The drawing order it walks with, and the one it is drawn with now (−1 while at the counter).
    int WalkingOrder() const { return _order; }
    int DrawingOrder() const { return _drawingOrder; }
    // Horizontal scale of the skeleton: −1 faces right, 1 faces left.
    float Flip() const { return _flip; }
    const GlimbleAnimatorState& Animator() const { return _animator; }

private:
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ApplyDrawingOrder(int order);
    Engine::Routine Leave(Engine::Transform* point, const char* trigger);
    Engine::Routine ReturnLater();
    void Arrive();

    ZuzuvidIkin _skin;
    GlimbleAnimatorState _animator;
    Engine::Animator* _stateMachine = nullptr;
    Engine::SkeletonAnimation* _skeletonAnimation = nullptr;
    Engine::WorldRenderer* _renderer = nullptr;
    float _speed;
    float _flip = 1.0f;
    Engine::Vector3 _target;
    Client* _client = nullptr;
    bool _isWalking = false;
    bool _isServiced = false;
    int _order = 0;
    int _drawingOrder = 0;
    LevelEvents* _events = nullptr;
    Pool::ObjectPooler* _pooler = nullptr;
    Engine::Subscriptions _subscriptions;
    // Set every frame: resolved once rather than looked up by name each time.
    Engine::AnimatorParameterName _waitingName{"Waiting"};
    float* _waitingRecord = nullptr;
};

}  // namespace Zuzuvidi
