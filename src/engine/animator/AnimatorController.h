#pragma once
// The content of an animator: parameters (bool, float, trigger), named states each mapped to a skeleton
// animation (looping or once), the state entered first, and transitions between states on parameter
// conditions or at the end of the state's animation. The JSON form is described in docs/skeleton-format.md.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"

namespace Engine {

enum class AnimatorParameterType { Bool, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
};

struct AnimatorCondition {
    enum class Mode { Trigger, If, IfNot, Greater, Less };
    int parameter = 0;
    Mode mode = Mode::Trigger;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string animation;  // empty: the state plays nothing
    bool loop = true;
    float duration = 0.0f;  // for exit times when no skeleton tells the animation's length
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool atEnd = false;  // also waits until the state's animation has played to its end
};

class AnimatorController {
public:
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    // The indices of the transitions that can leave a state (its own and those from any state), in the order
    // of Transitions(): an animator checks only these every frame.
    const std::vector<int>& TransitionsFrom(int state) const;
    // Whether a transition that can leave the state waits for the end of its animation, so whether it holds
    // changes with time alone.
    bool LeavesAtEnd(int state) const {
        return state >= 0 && static_cast<std::size_t>(state) < _leavesAtEnd.size() &&
               _leavesAtEnd[static_cast<std::size_t>(state)];
    }
    // Whether a parameter's number going from one value to another changes what a Greater or Less
    // condition on it says.
    bool NumberChangeMatters(int parameter, float from, float to) const;
    int DefaultState() const { return _defaultState; }
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, const std::string& file,
                                                           ContentErrors& errors);
    static std::shared_ptr<const AnimatorController> Load(const std::string& path, ContentErrors& errors);

    // Built in code (tests, simple UI animators).
    AnimatorController& AddParameter(const std::string& name, AnimatorParameterType type);
    AnimatorController& AddState(const std::string& name, const std::string& animation = {},
                                 bool loop = true);
    AnimatorController& AddTransition(AnimatorTransition transition);
    AnimatorController& SetDefaultState(int state) {
        _defaultState = state;
        return *this;
    }

private:
    void IndexTransitions();

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::vector<std::vector<int>> _transitionsFrom;  // per state
    std::vector<bool> _leavesAtEnd;                  // per state
    // Per parameter, the conditions that compare its number.
    std::vector<std::vector<AnimatorCondition>> _numberConditions;
    int _defaultState = 0;
};

// Animator controllers by asset name from a folder (content/animators/<name>.json), each read once. Faults
// are logged as errors ("Animator: [walker.json] transitions[2].to: ...") and give null.
class AnimatorControllerLibrary {
public:
    explicit AnimatorControllerLibrary(std::string root) : _root(std::move(root)) {}
    std::shared_ptr<const AnimatorController> Get(const std::string& name);

private:
    std::string _root;
    std::map<std::string, std::shared_ptr<const AnimatorController>> _loaded;
};

}  // namespace Engine
