/*
 * Plays a controller's state machine on one object. Setters write parameter values and note in
 * _changed whether a transition's answer may differ; Update then takes the first transition that
 * holds, and Enter switches state, starts its skeleton animation and raises StateEntered. The
 * values are kept parallel to the controller's parameter list, so an index found by Parameter is
 * valid only for the controller it was looked up on. The controller itself is shared and const, so
 * all running state lives here.
 */
#include "engine/animator/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonComponents.h"

namespace Engine {

// Starts over: values return to the new controller's defaults and its default state is entered,
// which raises StateEntered before this returns. With null or a controller without states, _state
// stays -1 and Update does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _changed = true;
    _values.clear();
    _state = -1;
    if (_controller == nullptr) {
        return;
    }
    for (const auto& parameter : _controller->Parameters()) {
        _values.push_back({parameter.defaultBool, parameter.defaultFloat});
    }
    if (!_controller->States().empty()) {
        Enter(_controller->DefaultState());
    }
}

// Finds the index of a parameter, or -1 if it is missing or of another type. Both cases warn just
// once per name, so a setter called each frame doesn't flood the log.
int Animator::Parameter(const std::string& name, AnimatorParameterType type) const {
    const int index = _controller ? _controller->FindParameter(name) : -1;
    if (index < 0 || _controller->Parameters()[static_cast<std::size_t>(index)].type != type) {
        if (_reported.insert(name).second) {
            Log::Warning(Log::Cat("Animator: parameter \"", name, "\" does not exist on ", Name()));
        }
        return -1;
    }
    return index;
}

int Animator::Parameter(AnimatorParameterName& name, AnimatorParameterType type) const {
    // The address alone isn't enough, as a new controller may be allocated where a freed one was.
    // Ownership is compared too: two pointers share it when neither orders before the other.
    const bool sameController = _controller != nullptr && name._foundInAddress == _controller.get() &&
                                !name._foundIn.owner_before(_controller) &&
                                !_controller.owner_before(name._foundIn);
    // The type is checked on a remembered index as well, since one name can be passed to setters
    // of different types. A miss is stored as -1 and so looked up again on the next call.
    if (sameController && name._index >= 0 &&
        _controller->Parameters()[static_cast<std::size_t>(name._index)].type == type) {
        return name._index;
    }
    name._index = Parameter(name._name, type);
    name._foundIn = _controller;
    name._foundInAddress = _controller.get();
    return name._index;
}

bool Animator::Play(const std::string& state) {
    const int index = _controller ? _controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning(Log::Cat("Animator: state \"", state, "\" not found on ", Name()));
        return false;
    }
    // Enters at once without asking any transition; naming the current state restarts it.
    Enter(index);
    return true;
}

void Animator::SetFlag(int parameter, bool value) {
    bool& flag = _values[static_cast<std::size_t>(parameter)].flag;
    // Only ever raises _changed: writing the same value again must not wake the transitions, nor
    // may it clear a change noted earlier.
    _changed = _changed || flag != value;
    flag = value;
}

void Animator::SetNumber(int parameter, float value) {
    float& number = _values[static_cast<std::size_t>(parameter)].number;
    // Has to come before the assignment, because the controller compares the old number with the
    // new one.
    _changed = _changed || _controller->NumberChangeMatters(parameter, number, value);
    number = value;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (const int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) {
        SetFlag(i, value);
    }
}

void Animator::SetFloat(const std::string& name, float value) {
    if (const int i = Parameter(name, AnimatorParameterType::Float); i >= 0) {
        SetNumber(i, value);
    }
}

// The trigger stays set until a transition that uses it is taken or ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) {
        SetFlag(i, true);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) {
        SetFlag(i, false);
    }
}

// The overloads taking an AnimatorParameterName remember the index in the name itself, so repeated
// calls on one controller skip the search by string.
void Animator::SetBool(AnimatorParameterName& name, bool value) {
    if (const int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) {
        SetFlag(i, value);
    }
}

void Animator::SetFloat(AnimatorParameterName& name, float value) {
    if (const int i = Parameter(name, AnimatorParameterType::Float); i >= 0) {
        SetNumber(i, value);
    }
}

void Animator::SetTrigger(AnimatorParameterName& name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) {
        SetFlag(i, true);
    }
}

// A missing parameter reads as false, the same as one that is not set.
bool Animator::GetBool(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && _values[static_cast<std::size_t>(i)].flag;
}

float Animator::GetFloat(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? _values[static_cast<std::size_t>(i)].number : 0.0f;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    const int i = Parameter(name, AnimatorParameterType::Trigger);
    return i >= 0 && _values[static_cast<std::size_t>(i)].flag;
}

std::string Animator::CurrentStateName() const {
    if (_controller == nullptr || _state < 0) {
        return {};
    }
    return _controller->States()[static_cast<std::size_t>(_state)].name;
}

// Prefers a skeleton on the object itself to one below it. It is searched for on each call, so one
// added or replaced later is picked up.
SkeletonHolder* Animator::Target() const {
    if (auto* own = GetGameObject().GetComponent<SkeletonHolder>()) {
        return own;
    }
    return GetGameObject().GetComponentInChildren<SkeletonHolder>(true);
}

void Animator::Enter(int state) {
    _state = state;
    // The new state's transitions have not been asked yet, so the next Update must look at them
    // even if no parameter changes.
    _changed = true;
    _stateTime = 0.0f;
    const AnimatorState& entered = _controller->States()[static_cast<std::size_t>(state)];
    // A state without an animation leaves the skeleton playing what it was.
    if (!entered.animation.empty()) {
        if (SkeletonHolder* target = Target(); target != nullptr && target->HasSkeleton()) {
            target->GetSkeleton().SetAnimation(0, entered.animation, entered.loop);
        }
    }
    // The copy is also needed because a handler may set another controller, which can free the
    // state that entered refers to.
    const std::string name = entered.name;  // a handler may change the state again
    StateEntered.Invoke(name);
}

// Goes by the skeleton's track time while it plays this state's animation, and otherwise by the
// time in the state against its own duration. With a 2 second animation at 1.5 the state isn't
// over, even if its duration is 1.
bool Animator::AtEnd() const {
    const AnimatorState& state = _controller->States()[static_cast<std::size_t>(_state)];
    const SkeletonHolder* target = state.animation.empty() ? nullptr : Target();
    if (target != nullptr && target->HasSkeleton()) {
        const Skeleton& skeleton = target->GetSkeleton();
        if (const Animation* animation = skeleton.CurrentAnimation();
            animation != nullptr && animation->name == state.animation) {
            return skeleton.TrackTime() >= animation->duration;
        }
    }
    return _stateTime >= state.duration;
}

// All conditions must be met. Without conditions, a transition out of a given state holds at once,
// or at the end if atEnd is set.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.from >= 0 && transition.from != _state) {
        return false;
    }
    bool usesTrigger = false;
    for (const AnimatorCondition& condition : transition.conditions) {
        const Value& value = _values[static_cast<std::size_t>(condition.parameter)];
        switch (condition.mode) {
            case AnimatorCondition::Mode::Trigger:
                usesTrigger = true;
                if (!value.flag) {
                    return false;
                }
                break;
            case AnimatorCondition::Mode::If:
                if (!value.flag) {
                    return false;
                }
                break;
            case AnimatorCondition::Mode::IfNot:
                if (value.flag) {
                    return false;
                }
                break;
            case AnimatorCondition::Mode::Greater:
                // Both comparisons are strict: with a threshold of 5, a value of 5 satisfies
                // neither Greater nor Less.
                if (!(value.number > condition.threshold)) {
                    return false;
                }
                break;
            case AnimatorCondition::Mode::Less:
                if (!(value.number < condition.threshold)) {
                    return false;
                }
                break;
        }
    }
    // A transition from any state into the current one would restart it every frame; only a trigger may.
    if (transition.from < 0 && transition.to == _state && !usesTrigger) {
        return false;
    }
    // Asked last, as AtEnd may have to search for the skeleton.
    return !transition.atEnd || AtEnd();
}

void Animator::Update() {
    if (_controller == nullptr || _state < 0) {
        return;
    }
    // Counted before the early return below, so the time is right whenever AtEnd asks for it.
    _stateTime += _unscaledTime ? GetTime().UnscaledDeltaTime() : GetTime().DeltaTime();
    // What the transitions say changes only with the state, the parameters or, for those waiting for the
    // animation's end, the time: a state without such a transition whose parameters kept their answers
    // stays put without asking again.
    if (!_changed && !_controller->LeavesAtEnd(_state)) {
        return;
    }
    // Cleared before the loop, since SetFlag and Enter may raise it again; clearing it afterwards
    // would leave the new state's transitions unasked.
    _changed = false;
    const auto& transitions = _controller->Transitions();
    for (const int index : _controller->TransitionsFrom(_state)) {
        const AnimatorTransition& transition = transitions[static_cast<std::size_t>(index)];
        if (!Holds(transition)) {
            continue;
        }
        // Uses up only the triggers of the transition taken; others stay set for later. It comes
        // before Enter so that a trigger set by a StateEntered handler survives.
        for (const AnimatorCondition& condition : transition.conditions) {
            if (condition.mode == AnimatorCondition::Mode::Trigger) {
                SetFlag(condition.parameter, false);
            }
        }
        Enter(transition.to);
        // At most one transition is taken per Update, so going from A through B to C needs two
        // frames. The loop must also stop because a handler run by Enter may have replaced the
        // controller whose lists it walks.
        break;
    }
}

}  // namespace Engine
