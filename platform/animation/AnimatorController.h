#pragma once

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Result.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false; // also the initial state of a trigger

    int nameHash() const;
};

// If/IfNot test a bool or a pending trigger; the others compare a number with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A behaviour listed on a state: its registered type name and the settings handed to its Configure. Held by
// pointer so that this widely included header names the JSON type without the parser; none reads as an empty
// object (BehaviourSettings).
struct AnimatorStateBehaviourEntry {
    std::string type;
    std::shared_ptr<const Runtime::Json> settings;
};

// The settings handed to the behaviour's Configure: the entry's, else an empty object.
const Runtime::Json& BehaviourSettings(const AnimatorStateBehaviourEntry& entry);

struct AnimatorState {
    std::string name;
    std::string tag;
    double length = 1.0; // seconds of one pass of the clip at speed 1; > 0
    double speed = 1.0;  // >= 0
    // A float parameter multiplying `speed`, or empty.
    std::string speedParameter;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorStateBehaviourEntry> behaviours;
};

struct AnimatorStateTransition {
    // A state name of the layer, or AnimatorController::AnyState.
    std::string from;
    std::string to;
    // All must hold. Triggers tested here are reset when the transition starts.
    std::vector<AnimatorCondition> conditions;
    // With exit time the transition waits for the source's normalized time: below 1 on a looping state, for
    // each pass to cross that fraction; otherwise for the time to reach it.
    bool hasExitTime = false;
    double exitTime = 1.0;
    // Seconds, or with fixedDuration false a fraction of the source's pass. However short, the blend lasts
    // until the next update.
    double duration = 0.0;
    bool fixedDuration = true;
    // For AnyState transitions: whether they may restart the state already playing.
    bool canTransitionToSelf = true;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer"; // unique in the controller
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    // Evaluated AnyState ones first, then the current state's, each in list order; the first that holds wins.
    std::vector<AnimatorStateTransition> transitions;
};

// The authored state machine: parameters and layers, shared by every animator that plays it. Built in code or
// read from JSON (see FromJson).
struct AnimatorController {
    static constexpr std::string_view AnyState = "AnyState";

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Empty when an animator can play it; otherwise the first problem, naming where it is.
    std::string Validate() const;

    // Reads and validates a controller asset; does not log (the caller knows which asset failed).
    static Runtime::Result<std::shared_ptr<const AnimatorController>> FromJson(std::string_view text);
};

// File form of controller fields in HALVO_FIELDS: null, or a reference to the controller's text asset (the format
// of AnimatorController::FromJson, e.g. "animators/Hero.json") written as other asset references are,
//   {"asset": "animators/Hero", "package": "heroes"}.
// Every field naming the same asset shares one controller. One that can't be found or read is logged and read as
// no controller.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const AnimatorController>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<const AnimatorController>& value);

} // namespace Engine
