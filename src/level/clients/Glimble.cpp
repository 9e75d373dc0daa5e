#include "level/clients/Glimble.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "services/pool/ObjectPooler.h"

namespace Zuzuvidi {

void Glimble::Start() {
    _subscriptions += Client::TakeDishHandler.Subscribe([this](Client& client, DishEnum) {
        if (&client == _client && client.OrdersCount() > 0) {
            _animator.SetTrigger("TakeOrder");
        }
    });
    _subscriptions += ClientsGroup::ClientTakeTumbloCakeHandler.Subscribe([this](Client& client) {
        if (&client == _client) {
            _animator.SetTrigger("Cake");
        }
    });
}

void Glimble::Initialize() {
    SetIsWalking(true);
}

void Glimble::SetIsWalking(bool walking) {
    _isWalking = walking;
    _animator.SetBool("IsWalking", walking);
}

void Glimble::StartWalk(Client& client) {
    _client = &client;
    _target = client.Point().Position();
    SetIsWalking(true);
    SetFlip(GetTransform().Position().x, _target.x);
}

void Glimble::SetFlip(float from, float to) {
    _flip = from < to ? -1.0f : 1.0f;
}

void Glimble::SetOrder(int order) {
    _order = order;
    _drawingOrder = order;
}

void Glimble::Update() {
    if (_isWalking) {
        Engine::Transform& transform = GetTransform();
        const Engine::Vector3 position = transform.Position();
        const Engine::Vector3 toTarget = _target - position;
        const float distance = toTarget.Length();
        const float step = _speed * GetTime().DeltaTime();
        transform.SetPosition(distance <= step ? _target : position + toTarget * (step / distance));
    }
    if (_client) {
        _animator.SetFloat("Waiting", _client->Progress());
    }
    if (_isWalking && (_target - GetTransform().Position()).Length() < ArrivalDistance) {
        Arrive();
    }
}

void Glimble::Arrive() {
    SetIsWalking(false);
    if (_isServiced) {
        StartRoutine(ReturnLater());
        return;
    }
    ClientCameHandler(*this);
    if (_client) {
        _client->ShowOrders();
    }
    _drawingOrder = -1;  // in front of the queue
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
    _target = point->Position();
    _animator.SetTrigger(trigger);
    co_await Engine::WaitSeconds(ReactionSeconds);
    SetFlip(GetTransform().Position().x, _target.x);
    _isServiced = true;
    ClientServicedHandler(*this);
    // A listener may have sent the walker back to the pool already (the Tumblo walker does).
    if (!GetGameObject().ActiveInHierarchy()) {
        co_return;
    }
    SetIsWalking(true);
    _drawingOrder = _order;
}

void Glimble::ReturnToPool() {
    SetIsWalking(false);
    _isServiced = false;
    _client = nullptr;
    if (ReturnToPoolHandler) {
        ReturnToPoolHandler();
    }
    if (auto* pooler = Pool::ObjectPooler::Instance()) {
        pooler->Return(GetGameObject());
    } else {
        GetGameObject().SetActive(false);
    }
}

void Glimble::OnDisable() {
    ClientDisableHandler(*this);
}

}  // namespace Zuzuvidi
