#pragma once
// Drives a skeleton (a SkeletonAnimation or SkeletonGraphic on its object or below it) through the states of
// an AnimatorController. Entering a state plays its animation on track 0. Every frame the first transition
// whose conditions hold (from the current state or from any state) is taken; the triggers it used are
// consumed. A trigger stays set until a transition uses it or ResetTrigger clears it. Play(state) enters a
// state at once. Unknown states and parameters are reported as warnings (each parameter once) and ignored.
// Without a controller (or without a skeleton) the animator still keeps its parameters and state names.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/animator/AnimatorController.h"

namespace Engine {

class SkeletonHolder;

// A parameter name for setters called every frame: it remembers which controller it was found in and where,
// so the next call with that controller compares two pointers instead of searching its parameters (another
// controller is searched again). The weak reference keeps the controller's identity from being reused by a
// later one at the same address.
class AnimatorParameterName {
public:
    explicit AnimatorParameterName(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

private:
    friend class Animator;
    std::string _name;
    std::weak_ptr<const AnimatorController> _foundIn;
    const AnimatorController* _foundInAddress = nullptr;
    int _index = -1;
};

class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    bool Play(const std::string& state);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(AnimatorParameterName& name, bool value);
    void SetFloat(AnimatorParameterName& name, float value);
    void SetTrigger(AnimatorParameterName& name);
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool IsTriggerSet(const std::string& name) const;

    // Empty before a controller is set.
    std::string CurrentStateName() const;
    bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
    float StateTime() const { return _stateTime; }
    // Raised with the state's name whenever a state is entered.
    Event<const std::string&> StateEntered;

    bool UseUnscaledTime() const { return _unscaledTime; }
    void SetUseUnscaledTime(bool value) { _unscaledTime = value; }

    void Update() override;

private:
    struct Value {
        bool flag = false;
        float number = 0.0f;
    };
    int Parameter(const std::string& name, AnimatorParameterType type) const;
    int Parameter(AnimatorParameterName& name, AnimatorParameterType type) const;
    void Enter(int state);
    // Parameter writes note whether they may change what a transition says.
    void SetFlag(int parameter, bool value);
    void SetNumber(int parameter, float value);
    bool Holds(const AnimatorTransition& transition) const;
    bool AtEnd() const;
    SkeletonHolder* Target() const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Value> _values;
    int _state = -1;
    float _stateTime = 0.0f;
    bool _unscaledTime = false;
    bool _changed = true;  // since the transitions were last asked
    mutable std::set<std::string> _reported;
};

}  // namespace Engine
