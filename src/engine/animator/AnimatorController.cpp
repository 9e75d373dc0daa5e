/*
 * Builds the content of an animator, from JSON text or by chained calls in code, and answers the
 * lookups made on it afterwards. States and parameters are referred to by their position in
 * vectors that only grow, so an index once found stays good. IndexTransitions turns the flat
 * transition list into tables per state and per parameter, and a transition shows up in the table
 * lookups only once it has run. The JSON reader gathers faults as it goes and gives a controller
 * only when it found none. The library on top keeps each result by asset name.
 */
#include "engine/animator/AnimatorController.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/content/AssetFiles.h"
#include "engine/json/Json.h"

namespace Engine {

// A linear search that gives the first match, or -1. The position it returns is what
// AnimatorCondition::parameter holds.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives the position that transitions and the default state store, or -1. Parse relies on the -1
// both to spot unknown names and to tell that a name is not taken yet.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Needs no reindexing: the tables depend on states and transitions, and a parameter that no
// Greater or Less condition uses has no entry to fill.
AnimatorController& AnimatorController::AddParameter(const std::string& name, AnimatorParameterType type) {
    _parameters.push_back({name, type, false, 0.0f});
    return *this;
}

AnimatorController& AnimatorController::AddState(const std::string& name, const std::string& animation,
                                                 bool loop) {
    _states.push_back({name, animation, loop, 0.0f});
    // The tables hold one row per state, and a transition from any state must also appear in the
    // new state's row, so they are rebuilt here.
    IndexTransitions();
    return *this;
}

// The transition's indices are taken as they are, so the parameters its conditions use should be
// added first. Each call rebuilds the whole index, whereas Parse appends directly and indexes once
// at the end.
AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    _transitions.push_back(std::move(transition));
    IndexTransitions();
    return *this;
}

// Starts from empty tables, so calling it again never doubles an entry. With states 0 and 1,
// transition 0 from state 0 and transition 1 from any state with atEnd, the rows become {0, 1} and
// {1}, and both states are marked as leaving at the end. Walking the transitions in order keeps
// each row in that order too, which decides which one is asked first.
void AnimatorController::IndexTransitions() {
    _transitionsFrom.assign(_states.size(), {});
    _leavesAtEnd.assign(_states.size(), false);
    _numberConditions.clear();
    for (std::size_t i = 0; i < _transitions.size(); ++i) {
        const int from = _transitions[i].from;
        for (std::size_t state = 0; state < _states.size(); ++state) {
            // A negative source means any state, so the transition goes into every row, including
            // that of the state it leads to.
            if (from < 0 || from == static_cast<int>(state)) {
                _transitionsFrom[state].push_back(static_cast<int>(i));
                _leavesAtEnd[state] = _leavesAtEnd[state] || _transitions[i].atEnd;
            }
        }
        for (const AnimatorCondition& condition : _transitions[i].conditions) {
            if (condition.mode != AnimatorCondition::Mode::Greater &&
                condition.mode != AnimatorCondition::Mode::Less) {
                continue;
            }
            const auto parameter = static_cast<std::size_t>(condition.parameter);
            // The table reaches only as far as the highest parameter compared as a number: a
            // single condition on parameter 3 gives four rows, the first three empty. Lookups must
            // therefore check the range.
            if (_numberConditions.size() <= parameter) {
                _numberConditions.resize(parameter + 1);
            }
            _numberConditions[parameter].push_back(condition);
        }
    }
}

bool AnimatorController::NumberChangeMatters(int parameter, float from, float to) const {
    // Beyond the table there is no Greater or Less condition on this parameter, so no change of
    // its number can flip one.
    if (parameter < 0 || static_cast<std::size_t>(parameter) >= _numberConditions.size()) {
        return false;
    }
    for (const AnimatorCondition& condition : _numberConditions[static_cast<std::size_t>(parameter)]) {
        const bool greater = condition.mode == AnimatorCondition::Mode::Greater;
        const bool before = greater ? from > condition.threshold : from < condition.threshold;
        const bool after = greater ? to > condition.threshold : to < condition.threshold;
        if (before != after) {
            return true;
        }
    }
    return false;
}

// Returns a reference into the index, so it must not be kept across AddState or AddTransition,
// which rebuild it. An index outside the states, such as -1, gets a shared empty list that is
// static so the reference outlives the call.
const std::vector<int>& AnimatorController::TransitionsFrom(int state) const {
    static const std::vector<int> none;
    return state >= 0 && static_cast<std::size_t>(state) < _transitionsFrom.size()
               ? _transitionsFrom[static_cast<std::size_t>(state)]
               : none;
}

namespace {

// Carries the file name and error list through one Parse. It keeps its own failed flag, so the
// verdict does not depend on what the caller's list already held. Both references must outlive it.
struct Reader {
    const std::string& file;
    ContentErrors& errors;
    bool failed = false;
    void Fail(const std::string& field, const std::string& rule) {
        errors.Add(file, field, rule);
        failed = true;
    }
    // An absent member gives null without a fault, which makes the sections optional here; a
    // member of another type gives null and a fault. The pointer leads into the parsed document
    // and is good only while that lives.
    const Json* Array(const Json& root, const char* member) {
        auto it = root.find(member);
        if (it == root.end()) {
            return nullptr;
        }
        if (!it->is_array()) {
            Fail(member, "expected an array, found " + JsonTypeName(*it));
            return nullptr;
        }
        return &*it;
    }
    // Gives an empty string for anything unusable. JSON null counts as absent, which is a fault
    // only when the member is required, but a value of another type is a fault even for an
    // optional member.
    std::string String(const Json& object, const char* member, const std::string& path, bool required) {
        auto it = object.find(member);
        if (it == object.end() || it->is_null()) {
            if (required) {
                Fail(JsonMemberPath(path, member), "missing");
            }
            return {};
        }
        if (!it->is_string()) {
            Fail(JsonMemberPath(path, member), "expected a string, found " + JsonTypeName(*it));
            return {};
        }
        return it->get<std::string>();
    }
};

}  // namespace

// Reads parameters, then states, then transitions, because transitions name the other two and are
// resolved to indices on the spot. A fault inside a section does not end the reading, so one run
// can report many of them.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    const std::string& file,
                                                                    ContentErrors& errors) {
    auto parsed = ParseJson(text, file, errors);
    if (!parsed) {
        return nullptr;
    }
    if (!parsed->is_object()) {
        errors.Add(file, "", "expected an object, found " + JsonTypeName(*parsed));
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    Reader reader{file, errors};
    if (const Json* parameters = reader.Array(*parsed, "parameters")) {
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            const Json& p = (*parameters)[i];
            const std::string path = JsonIndexPath("parameters", i);
            if (!p.is_object()) {
                reader.Fail(path, "expected an object, found " + JsonTypeName(p));
                continue;
            }
            AnimatorParameter out;
            out.name = reader.String(p, "name", path, true);
            // Runs before the push, so it compares with earlier entries only. Skipping empty names
            // keeps several entries without a name from also being reported as duplicates.
            if (!out.name.empty() && controller->FindParameter(out.name) >= 0) {
                reader.Fail(path + ".name", "a second parameter named \"" + out.name + "\"");
            }
            const std::string type = reader.String(p, "type", path, true);
            if (type == "bool") {
                out.type = AnimatorParameterType::Bool;
                if (auto d = p.find("default"); d != p.end()) {
                    if (d->is_boolean()) {
                        out.defaultBool = d->get<bool>();
                    } else {
                        reader.Fail(path + ".default", "expected true or false, found " + JsonTypeName(*d));
                    }
                }
            } else if (type == "float") {
                out.type = AnimatorParameterType::Float;
                if (auto d = p.find("default"); d != p.end()) {
                    if (d->is_number()) {
                        out.defaultFloat = d->get<float>();
                    } else {
                        reader.Fail(path + ".default", "expected a number, found " + JsonTypeName(*d));
                    }
                }
            } else if (type == "trigger") {
                out.type = AnimatorParameterType::Trigger;
            } else if (!type.empty()) {
                reader.Fail(path + ".type", "\"" + type + "\" is not one of bool, float, trigger");
            }
            // Added even after a fault, so that conditions naming this parameter do not raise a
            // second, misleading "no parameter named" error.
            controller->_parameters.push_back(std::move(out));
        }
    }
    if (const Json* states = reader.Array(*parsed, "states")) {
        for (std::size_t i = 0; i < states->size(); ++i) {
            const Json& s = (*states)[i];
            const std::string path = JsonIndexPath("states", i);
            if (!s.is_object()) {
                reader.Fail(path, "expected an object, found " + JsonTypeName(s));
                continue;
            }
            AnimatorState out;
            out.name = reader.String(s, "name", path, true);
            if (!out.name.empty() && controller->FindState(out.name) >= 0) {
                reader.Fail(path + ".name", "a second state named \"" + out.name + "\"");
            }
            out.animation = reader.String(s, "animation", path, false);
            if (auto loop = s.find("loop"); loop != s.end()) {
                if (loop->is_boolean()) {
                    out.loop = loop->get<bool>();
                } else {
                    reader.Fail(path + ".loop", "expected true or false, found " + JsonTypeName(*loop));
                }
            }
            // Zero is accepted and equals the default. A negative number and a value that is no
            // number, such as "2" in quotes, get the same message.
            if (auto duration = s.find("duration"); duration != s.end()) {
                if (duration->is_number() && duration->get<float>() >= 0) {
                    out.duration = duration->get<float>();
                } else {
                    reader.Fail(path + ".duration", "expected a number of seconds from 0");
                }
            }
            controller->_states.push_back(std::move(out));
        }
    }
    // Also reached when the section is absent or held no objects. The default state is index 0
    // unless named, so there has to be a state for it to point at.
    if (controller->_states.empty()) {
        reader.Fail("states", "an animator needs at least one state");
    }
    const std::string defaultState = reader.String(*parsed, "defaultState", "", false);
    if (!defaultState.empty()) {
        controller->_defaultState = controller->FindState(defaultState);
        if (controller->_defaultState < 0) {
            reader.Fail("defaultState", "no state named \"" + defaultState + "\"");
            controller->_defaultState = 0;
        }
    }
    if (const Json* transitions = reader.Array(*parsed, "transitions")) {
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            const Json& t = (*transitions)[i];
            const std::string path = JsonIndexPath("transitions", i);
            if (!t.is_object()) {
                reader.Fail(path, "expected an object, found " + JsonTypeName(t));
                continue;
            }
            AnimatorTransition out;
            const std::string from = reader.String(t, "from", path, true);
            // The star is tested before any lookup, so a state that is itself named "*" cannot be
            // given as a source.
            if (from == "*") {
                out.from = -1;
            } else if (!from.empty()) {
                out.from = controller->FindState(from);
                // A failed lookup yields -1, the same value that means any state. Without this
                // fault a misspelt source would turn into a transition that can leave every state.
                if (out.from < 0) {
                    reader.Fail(path + ".from", "no state named \"" + from + "\"");
                }
            }
            const std::string to = reader.String(t, "to", path, true);
            out.to = controller->FindState(to);
            if (!to.empty() && out.to < 0) {
                reader.Fail(path + ".to", "no state named \"" + to + "\"");
            }
            if (auto atEnd = t.find("atEnd"); atEnd != t.end()) {
                if (atEnd->is_boolean()) {
                    out.atEnd = atEnd->get<bool>();
                } else {
                    reader.Fail(path + ".atEnd", "expected true or false, found " + JsonTypeName(*atEnd));
                }
            }
            if (auto when = t.find("when"); when != t.end()) {
                if (!when->is_array()) {
                    reader.Fail(path + ".when",
                                "expected an array of conditions, found " + JsonTypeName(*when));
                } else {
                    for (std::size_t c = 0; c < when->size(); ++c) {
                        const Json& condition = (*when)[c];
                        const std::string cpath = JsonIndexPath(path + ".when", c);
                        if (!condition.is_object()) {
                            reader.Fail(cpath, "expected an object, found " + JsonTypeName(condition));
                            continue;
                        }
                        const std::string name = reader.String(condition, "parameter", cpath, true);
                        AnimatorCondition cond;
                        cond.parameter = controller->FindParameter(name);
                        if (cond.parameter < 0) {
                            if (!name.empty()) {
                                reader.Fail(cpath + ".parameter", "no parameter named \"" + name + "\"");
                            }
                            continue;
                        }
                        // The parameter's type decides which members of the condition are read:
                        // none more for a trigger, "is" for a bool, "greater" or "less" for a
                        // float.
                        const auto type =
                            controller->_parameters[static_cast<std::size_t>(cond.parameter)].type;
                        if (type == AnimatorParameterType::Trigger) {
                            cond.mode = AnimatorCondition::Mode::Trigger;
                        } else if (type == AnimatorParameterType::Bool) {
                            auto is = condition.find("is");
                            if (is == condition.end() || !is->is_boolean()) {
                                reader.Fail(cpath + ".is", "a bool parameter needs \"is\": true or false");
                                continue;
                            }
                            cond.mode = is->get<bool>() ? AnimatorCondition::Mode::If
                                                        : AnimatorCondition::Mode::IfNot;
                        } else {
                            auto greater = condition.find("greater");
                            auto less = condition.find("less");
                            // A numeric "greater" is taken first, and "less" is then not looked
                            // at. A range such as 1 to 3 takes two conditions in the list.
                            if (greater != condition.end() && greater->is_number()) {
                                cond.mode = AnimatorCondition::Mode::Greater;
                                cond.threshold = greater->get<float>();
                            } else if (less != condition.end() && less->is_number()) {
                                cond.mode = AnimatorCondition::Mode::Less;
                                cond.threshold = less->get<float>();
                            } else {
                                reader.Fail(cpath,
                                            "a float parameter needs \"greater\" or \"less\" with a number");
                                continue;
                            }
                        }
                        out.conditions.push_back(cond);
                    }
                }
            }
            // With nothing to wait for, the transition would hold at every check. Conditions
            // dropped above count as absent, so one whose sole condition names an unknown
            // parameter is reported here as well.
            if (out.conditions.empty() && !out.atEnd) {
                reader.Fail(path, "a transition needs conditions or \"atEnd\": true");
            }
            controller->_transitions.push_back(std::move(out));
        }
    }
    // One fault rejects the whole controller, so the half-filled entries kept above for better
    // messages never reach a caller.
    if (reader.failed) {
        return nullptr;
    }
    // Must come after all states and transitions are in. Without it TransitionsFrom would give an
    // empty list for each state and LeavesAtEnd would be false.
    controller->IndexTransitions();
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path,
                                                                   ContentErrors& errors) {
    auto text = ReadAssetFile(path, path, errors);
    return text ? Parse(*text, path, errors) : nullptr;
}

// The first request for a name decides its result for the library's lifetime; later ones share the
// same controller.
std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Get(const std::string& name) {
    if (auto it = _loaded.find(name); it != _loaded.end()) {
        return it->second;
    }
    auto asset = LoadNamedAsset<AnimatorController>(
        _root, name, "Animator", "an animator",
        [](std::string_view text, const std::string& address, ContentErrors& errors) {
            return AnimatorController::Parse(text, address, errors);
        });
    // A null result is stored too, so a faulty asset is neither read nor reported again on the
    // next request.
    _loaded[name] = asset;
    return asset;
}

}  // namespace Engine
