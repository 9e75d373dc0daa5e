/*
 * Drives one pooled walker from its first step to its return. StartWalk sets the client and the
 * target, Update moves the walker and detects arrival, and Arrive branches on _isServiced: false
 * means it reached its client position, true means it reached the exit. GoServiced and
 * GoUnserviced both run Leave, which reuses the same target field for the exit and raises that
 * flag after the reaction. Animator parameters are recorded in _animator and also passed to a
 * state machine when one was found.
 */
#include "level/clients/Glimble.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "services/pool/ObjectPooler.h"

namespace Zuzuvidi {

void Glimble::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
    // Walkers live in the scene's object pool and go back to it.
    _pooler = &container.Get<Pool::ObjectPooler>();
}

void Glimble::Awake() {
    _stateMachine = GetGameObject().GetComponentInChildren<Engine::Animator>(true);
    _skeletonAnimation = GetGameObject().GetComponentInChildren<Engine::SkeletonAnimation>(true);
}

void Glimble::SetBool(const std::string& name, bool value) {
    _animator.SetBool(name, value);
    if (_stateMachine) {
        _stateMachine->SetBool(name, value);
    }
}

void Glimble::SetTrigger(const std::string& name) {
    _animator.SetTrigger(name);
    if (_stateMachine) {
        _stateMachine->SetTrigger(name);
    }
}

void Glimble::ApplyDrawingOrder(int order) {
    _drawingOrder = order;
    if (_renderer) {
        _renderer->SetSortingOrder(order);
    }
}

void Glimble::Start() {
    _subscriptions += _events->TakeDishHandler.Subscribe([this](Client& client, DishEnum) {
        // The event is raised for any client, so each walker filters for its own. With no orders
        // left the trigger is not set, and Leave supplies the reaction instead.
        if (&client == _client && client.OrdersCount() > 0) {
            SetTrigger("TakeOrder");
        }
    });
    _subscriptions += _events->ClientTakeTumbloCakeHandler.Subscribe([this](Client& client) {
        if (&client == _client) {
            SetTrigger("Cake");
        }
    });
}

void Glimble::Initialize() {
    SetIsWalking(true);
    _renderer = GetGameObject().GetComponentInChildren<Engine::WorldRenderer>(true);
}

void Glimble::SetIsWalking(bool walking) {
    _isWalking = walking;
    SetBool("IsWalking", walking);
}

void Glimble::StartWalk(Client& client) {
    _client = &client;
    _target = client.Point().Position();
    SetIsWalking(true);
    SetFlip(GetTransform().Position().x, _target.x);
}

void Glimble::SetFlip(float from, float to) {
    // Walking from x 2 to x 5 gives −1 and flips the skeleton. Equal positions give 1, as when
    // walking left.
    _flip = from < to ? -1.0f : 1.0f;
    if (_skeletonAnimation) {
        _skeletonAnimation->SetFlipX(_flip < 0.0f);
    }
}

void Glimble::SetOrder(int order) {
    _order = order;
    ApplyDrawingOrder(order);
}

void Glimble::Update() {
    if (_isWalking) {
        Engine::Transform& transform = GetTransform();
        const Engine::Vector3 position = transform.Position();
        const Engine::Vector3 toTarget = _target - position;
        const float distance = toTarget.Length();
        const float step = _speed * GetTime().DeltaTime();
        // Snapping to the target when one step covers the rest prevents overshooting and also
        // avoids dividing by a zero distance. At speed 3 and a frame of 0.1 s the step is 0.3, so
        // with 1.2 left the walker covers a quarter of the way.
        transform.SetPosition(distance <= step ? _target : position + toTarget * (step / distance));
    }
    if (_client) {
        const float waiting = _client->Progress();
        if (_waitingRecord == nullptr) {
            // Inserting other keys into a std::map does not move its elements, so this pointer
            // stays valid as long as the "Waiting" entry is not erased.
            _waitingRecord = &_animator.Floats[_waitingName.Name()];
        }
        *_waitingRecord = waiting;
        if (_stateMachine) {
            _stateMachine->SetFloat(_waitingName, waiting);
        }
    }
    // Measured after the move above, so arrival is noticed in the same frame.
    if (_isWalking && (_target - GetTransform().Position()).Length() < ArrivalDistance) {
        Arrive();
    }
}

void Glimble::Arrive() {
    SetIsWalking(false);
    if (_isServiced) {
        // Walking is already off, so Update cannot call Arrive again and start a second return
        // during the delay.
        StartRoutine(ReturnLater());
        return;
    }
    // Listeners learn of the arrival before the orders are shown.
    _events->ClientCameHandler(*this);
    if (_client) {
        _client->ShowOrders();
    }
    ApplyDrawingOrder(-1);  // in front of the queue
}

Engine::Routine Glimble::ReturnLater() {
    co_await Engine::WaitSeconds(ReturnDelaySeconds);
    ReturnToPool();
}

void Glimble::GoServiced(Engine::Transform& point) {
    StartRoutine(Leave(&point, "AllOrders"));
}

void Glimble::GoUnserviced(Engine::Transform& point) {
    StartRoutine(Leave(&point, "NoOrders"));
}

Engine::Routine Glimble::Leave(Engine::Transform* point, const char* trigger) {
    // It reacts where it stands; arriving at the exit during the reaction must not count as reaching the
    // counter.
    if (_isWalking) {
        SetIsWalking(false);
    }
    _target = point->Position();
    SetTrigger(trigger);
    co_await Engine::WaitSeconds(ReactionSeconds);
    SetFlip(GetTransform().Position().x, _target.x);
    // Must be set before walking resumes, because Arrive would otherwise treat the exit as the
    // client position.
    _isServiced = true;
    ClientServicedHandler(*this);
    // A listener may have sent the walker back to the pool already (the Tumblo walker does).
    if (!GetGameObject().ActiveInHierarchy()) {
        co_return;
    }
    SetIsWalking(true);
    // Restores the walking order that Arrive replaced with −1.
    ApplyDrawingOrder(_order);
}

// Clears the state of the finished visit before the handler runs and the object goes back. A
// leftover _isServiced would send the walker back to the pool on its next arrival, and a leftover
// _client would keep Update reading the old patience.
void Glimble::ReturnToPool() {
    SetIsWalking(false);
    _isServiced = false;
    _client = nullptr;
    if (ReturnToPoolHandler) {
        ReturnToPoolHandler();
    }
    _pooler->Return(GetGameObject());
}

void Glimble::OnDisable() {
    _events->ClientDisableHandler(*this);
}

}  // namespace Zuzuvidi
