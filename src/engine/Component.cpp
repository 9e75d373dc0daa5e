/*
 * Gives a component access to its surroundings and turns its state changes into hook calls and
 * scene updates. The accessors go through _gameObject, so it must be set before they are used.
 * Routines are started and stopped in the world's shared runner, with the component as their
 * owner.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}
Scene& Component::GetScene() const {
    return _gameObject->GetScene();
}
World& Component::GetWorld() const {
    return GetScene().GetWorld();
}
Random& Component::GetRandom() const {
    return GetWorld().GetRandom();
}
const std::string& Component::Name() const {
    return _gameObject->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // In these states only the flag is recorded, and no hook runs from here.
    if (_destroyed || !_constructed || GetScene().Building()) {
        return;
    }
    if (enabled) {
        if (_gameObject->ActiveInHierarchy()) {
            _gameObject->EnableComponent(*this);
        }
    } else if (_activeAndEnabled) {
        // The state is cleared before the hook, so OnDisable already sees IsActiveAndEnabled() as
        // false.
        SetActiveAndEnabled(false);
        OnDisable();
    }
}

void Component::SetHookResting(Hook hook, bool resting) {
    // The scene is told only of real changes, so repeated calls cost nothing more.
    if (((_resting & hook) != 0) == resting) {
        return;
    }
    _resting = static_cast<unsigned char>(resting ? _resting | hook : _resting & ~hook);
    _gameObject->GetScene().HookRestingChanged(*this, hook);
}

void Component::SetActiveAndEnabled(bool value) {
    _activeAndEnabled = value;
    _gameObject->GetScene().RefreshLive(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!_gameObject->ActiveInHierarchy() || _destroyed) {
        return 0;  // an inactive object runs no routines
    }
    return GetWorld().Routines().Start(this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    GetWorld().Routines().Stop(id);
}
void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(this);
}

}  // namespace Engine
