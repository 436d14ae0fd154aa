/*
 * Decides whether a controller can be played and reports the first problem found, or an empty text
 * when there is none. Checks run from the outside in: parameters, then layer by layer the states
 * before the transitions. Each helper extends the path it was given, so a message starts like
 * "layers[0].states[2].length". Later checks lean on earlier ones: by the time a reference is
 * looked up by name, the names it can match are known to be filled in and unique.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/Animator.h"
#include "platform/runtime/Json.h"

#include <cmath>
#include <set>

namespace Engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// The result points into the controller's own list, so it is valid only while that list is
// unchanged.
const AnimatorControllerParameter* FindParameter(const AnimatorController& controller, std::string_view name) {
    for (auto& parameter : controller.parameters)
        if (parameter.name == name)
            return &parameter;
    return nullptr;
}

bool HasState(const AnimatorControllerLayer& layer, std::string_view name) {
    for (auto& state : layer.states)
        if (state.name == name)
            return true;
    return false;
}

// True when both sides are logical or both numeric. Trigger with If compares true with true and
// fits; Int with If compares false with true and is refused.
bool FitsMode(Type type, Mode mode) {
    bool logical = mode == Mode::If || mode == Mode::IfNot;
    bool isLogical = type == Type::Bool || type == Type::Trigger;
    return logical == isLogical;
}

std::string ValidateState(const AnimatorController& controller, const AnimatorState& state, const std::string& at) {
    if (state.name.empty())
        return at + ".name: a state needs a name";
    // ValidateTransition accepts this text as a source without looking for a state, so a state of
    // that name could not be told apart from the wildcard.
    if (state.name == AnimatorController::AnyState)
        return at + ".name: \"AnyState\" is reserved for transitions from any state";
    // Written as a negated requirement so that NaN, which fails every ordered comparison, is
    // refused along with infinity, zero and negatives.
    if (!(std::isfinite(state.length) && state.length > 0.0))
        return at + ".length: must be a number of seconds above 0";
    if (!(std::isfinite(state.speed) && state.speed >= 0.0))
        return at + ".speed: must be 0 or more";
    if (!state.speedParameter.empty()) {
        auto* parameter = FindParameter(controller, state.speedParameter);
        if (!parameter || parameter->type != Type::Float)
            return at + ".speedParameter: '" + state.speedParameter + "' is not a float parameter";
    }
    for (std::size_t i = 0; i < state.events.size(); ++i) {
        auto& event = state.events[i];
        std::string eventAt = at + ".events[" + std::to_string(i) + "]";
        // NaN fails both comparisons and is refused here too; 0 and 1 themselves are accepted.
        if (!(event.time >= 0.0 && event.time <= 1.0))
            return eventAt + ".time: must be a fraction of the clip from 0 to 1";
        if (event.functionName.empty())
            return eventAt + ".function: name the function to call";
    }
    for (std::size_t i = 0; i < state.behaviours.size(); ++i)
        if (state.behaviours[i].type.empty())
            return at + ".behaviours[" + std::to_string(i) + "]: name the behaviour type";
    return {};
}

std::string ValidateTransition(const AnimatorController& controller, const AnimatorControllerLayer& layer,
                               const AnimatorStateTransition& transition, const std::string& at) {
    // Only the source may be the wildcard. As a target it is refused below, because no state can
    // carry that name.
    if (transition.from != AnimatorController::AnyState && !HasState(layer, transition.from))
        return at + ".from: no state '" + transition.from + "' in this layer";
    if (!HasState(layer, transition.to))
        return at + ".to: no state '" + transition.to + "' in this layer";
    // An empty condition list holds trivially, so without an exit time nothing would hold the
    // transition back.
    if (!transition.hasExitTime && transition.conditions.empty())
        return at + ": a transition without exit time needs a condition";
    // Checked even when hasExitTime is false. Values above 1 are valid, for example 2.5 for two
    // and a half passes.
    if (!(std::isfinite(transition.exitTime) && transition.exitTime >= 0.0))
        return at + ".exitTime: must be 0 or more";
    if (!(std::isfinite(transition.duration) && transition.duration >= 0.0))
        return at + ".duration: must be 0 or more";
    for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
        auto& condition = transition.conditions[i];
        std::string conditionAt = at + ".conditions[" + std::to_string(i) + "]";
        auto* parameter = FindParameter(controller, condition.parameter);
        if (!parameter)
            return conditionAt + ".parameter: no parameter '" + condition.parameter + "'";
        if (!FitsMode(parameter->type, condition.mode))
            return conditionAt + ".mode: If/IfNot test bools and triggers, the other modes numbers";
    }
    return {};
}

std::string ValidateLayer(const AnimatorController& controller, const AnimatorControllerLayer& layer,
                          const std::string& at) {
    if (layer.states.empty())
        return at + ".states: a layer needs a state";
    // The views refer to the state names inside the layer, which stays unchanged while the set
    // exists.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        std::string stateAt = at + ".states[" + std::to_string(i) + "]";
        // Runs before the duplicate check, so two unnamed states are reported as lacking a name,
        // not as a repeated one.
        if (auto error = ValidateState(controller, layer.states[i], stateAt); !error.empty())
            return error;
        if (!names.insert(layer.states[i].name).second)
            return stateAt + ".name: '" + layer.states[i].name + "' is used twice";
    }
    if (!layer.defaultState.empty() && !HasState(layer, layer.defaultState))
        return at + ".defaultState: no state '" + layer.defaultState + "'";
    for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
        std::string transitionAt = at + ".transitions[" + std::to_string(i) + "]";
        if (auto error = ValidateTransition(controller, layer, layer.transitions[i], transitionAt); !error.empty())
            return error;
    }
    return {};
}

} // namespace

// Uses the animator's own hash so that the id matches StringToHash of the same name.
int AnimatorControllerParameter::nameHash() const {
    return Animator::StringToHash(name);
}

std::string AnimatorController::Validate() const {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        std::string at = "parameters[" + std::to_string(i) + "]";
        if (parameters[i].name.empty())
            return at + ".name: a parameter needs a name";
        if (!names.insert(parameters[i].name).second)
            return at + ".name: '" + parameters[i].name + "' is used twice";
    }
    if (layers.empty())
        return "layers: a controller needs a layer";
    // Separate from the parameter names: a layer and a parameter may share a name, and two layers
    // may each have a state "Idle".
    std::set<std::string_view> layerNames;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        std::string at = "layers[" + std::to_string(i) + "]";
        if (layers[i].name.empty())
            return at + ".name: a layer needs a name";
        if (!layerNames.insert(layers[i].name).second)
            return at + ".name: '" + layers[i].name + "' is used twice";
        if (auto error = ValidateLayer(*this, layers[i], at); !error.empty())
            return error;
    }
    return {};
}

// Returns a reference, not a copy. The empty object is created on the first call and lives until
// the program ends; an entry's own settings live only as long as something holds them.
const Runtime::Json& BehaviourSettings(const AnimatorStateBehaviourEntry& entry) {
    static const Runtime::Json none = Runtime::Json::object();
    return entry.settings ? *entry.settings : none;
}

} // namespace Engine
