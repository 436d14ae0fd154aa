// AnimatorController::FromJson: the controller asset format.
//
// {
//   "parameters": [ {"name": "Visible", "type": "bool", "default": false} ],   // type: float|int|bool|trigger
//   "layers": [ {
//     "name": "Base Layer",            // optional: "Base Layer" for the first layer, "Layer <index>" after it
//     "defaultState": "Hidden",        // optional: the first state
//     "states": [ {
//       "name": "Hidden", "tag": "", "length": 1.0, "speed": 1.0, "speedParameter": "", "loop": false,
//       "events": [ {"time": 0.5, "function": "OnHit", "string": "", "int": 0, "float": 0.0} ],
//       "behaviours": [ "Recorder", {"type": "Sender", "settings": {"delay": 0.4}} ]
//     } ],
//     "transitions": [ {
//       "from": "Hidden",              // or "AnyState"
//       "to": "Visible",
//       "conditions": [ {"parameter": "Visible", "mode": "If"} ],   // If|IfNot|Greater|Less|Equals|NotEqual
//       "hasExitTime": false, "exitTime": 1.0, "duration": 0.0, "fixedDuration": true,
//       "canTransitionToSelf": true
//     } ]
//   } ]
// }
//
// Every key but the names ("name", "to", "from", "function", "parameter", "mode", "type") may be left out and
// takes the default shown (and those of AnimatorController.h). Unknown keys are refused so that a misspelt
// key is reported instead of silently taking its default.
#include "platform/animation/AnimatorController.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SharedAssetJson.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/Json.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace Engine {
namespace {

using Json = Runtime::Json;

// A type of its own, so that FromJson turns just the content problems raised by Fail into a failed
// result and lets other exceptions, such as running out of memory, pass through.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Joins place and problem in the form Validate uses, as in "layers[0].name: expected a string".
// Being noreturn, it lets callers such as ReadMode end without a return value.
[[noreturn]] void Fail(const std::string& at, const std::string& what) {
    throw ReadError(at + ": " + what);
}

// Returns the same value it was given, so the caller must keep it alive. The list names the keys
// that are allowed, not those that must be present; a missing key is dealt with when it is read.
const Json& JsonObject(const Json& value, const std::string& at, std::initializer_list<std::string_view> keys) {
    if (!value.is_object())
        Fail(at, "expected an object");
    for (auto& [key, _] : value.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            Fail(at, "unknown key \"" + key + "\"");
    return value;
}

// A missing key gives the fallback or, if required, an error. An empty string counts as present
// and passes here; empty names are refused later by Validate.
std::string Text(const Json& object, std::string_view key, const std::string& at, bool required = false,
                 std::string fallback = {}) {
    auto found = object.find(key);
    if (found == object.end()) {
        if (required)
            Fail(at, "missing \"" + std::string(key) + "\"");
        return fallback;
    }
    // A key that is present must have the right type: null is an error, not another way to ask for
    // the default. The readers below follow the same rule.
    if (!found->is_string())
        Fail(at + "." + std::string(key), "expected a string");
    return found->get<std::string>();
}

// Takes whole numbers as well, so "length": 2 reads as 2.0. Ranges are left to Validate.
double Number(const Json& object, std::string_view key, const std::string& at, double fallback) {
    auto found = object.find(key);
    if (found == object.end())
        return fallback;
    if (!found->is_number())
        Fail(at + "." + std::string(key), "expected a number");
    return found->get<double>();
}

int Integer(const Json& object, std::string_view key, const std::string& at, int fallback) {
    auto found = object.find(key);
    if (found == object.end())
        return fallback;
    // A number written with a fraction is refused instead of being truncated.
    if (!found->is_number_integer())
        Fail(at + "." + std::string(key), "expected an integer");
    // Read in a wider type first so that the range can be tested before narrowing: 3000000000 fits
    // a long long but is above 2147483647, so it is reported instead of wrapping.
    auto number = found->get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail(at + "." + std::string(key), "out of the range of a 32-bit integer");
    return static_cast<int>(number);
}

bool Flag(const Json& object, std::string_view key, const std::string& at, bool fallback) {
    auto found = object.find(key);
    if (found == object.end())
        return fallback;
    if (!found->is_boolean())
        Fail(at + "." + std::string(key), "expected true or false");
    return found->get<bool>();
}

// Calls read for each element in order, with the element's path: key "states" under "layers[0]"
// gives "layers[0].states[2]" for the third. A missing key acts as an empty list, and a failure in
// read ends the loop by its exception.
template <class Read> void Each(const Json& object, std::string_view key, const std::string& at, Read read) {
    auto found = object.find(key);
    if (found == object.end())
        return;
    // At the top level there is no parent path, so the dot is left out: "layers", not ".layers".
    std::string listAt = at.empty() ? std::string(key) : at + "." + std::string(key);
    if (!found->is_array())
        Fail(listAt, "expected an array");
    for (std::size_t i = 0; i < found->size(); ++i)
        read((*found)[i], listAt + "[" + std::to_string(i) + "]");
}

AnimatorControllerParameter ReadParameter(const Json& value, const std::string& at) {
    auto& object = JsonObject(value, at, {"name", "type", "default"});
    AnimatorControllerParameter parameter;
    parameter.name = Text(object, "name", at, true);
    // Needed before the default, because the type decides how the default is read: 1.5 is accepted
    // for a float and refused for an int.
    std::string type = Text(object, "type", at, true);
    using Type = AnimatorControllerParameterType;
    if (type == "float") {
        parameter.type = Type::Float;
        parameter.defaultFloat = static_cast<float>(Number(object, "default", at, 0.0));
    } else if (type == "int") {
        parameter.type = Type::Int;
        parameter.defaultInt = Integer(object, "default", at, 0);
    } else if (type == "bool" || type == "trigger") {
        // Both kinds keep their default in the same field; for a trigger, true means that it
        // starts out pending.
        parameter.type = type == "bool" ? Type::Bool : Type::Trigger;
        parameter.defaultBool = Flag(object, "default", at, false);
    } else {
        Fail(at + ".type", "expected float, int, bool or trigger");
    }
    return parameter;
}

// Only the function is required; an event without a time fires at 0, the start of the clip. That
// the time lies between 0 and 1 is checked by ValidateState, not here.
AnimationEvent ReadEvent(const Json& value, const std::string& at) {
    auto& object = JsonObject(value, at, {"time", "function", "string", "int", "float"});
    AnimationEvent event;
    event.time = Number(object, "time", at, 0.0);
    event.functionName = Text(object, "function", at, true);
    event.stringParameter = Text(object, "string", at);
    event.intParameter = Integer(object, "int", at, 0);
    event.floatParameter = static_cast<float>(Number(object, "float", at, 0.0));
    return event;
}

// The short form "Recorder" equals {"type": "Recorder"}: both leave the settings pointer null,
// which BehaviourSettings turns into an empty object.
AnimatorStateBehaviourEntry ReadBehaviour(const Json& value, const std::string& at) {
    if (value.is_string())
        return {value.get<std::string>(), nullptr};
    auto& object = JsonObject(value, at, {"type", "settings"});
    AnimatorStateBehaviourEntry entry{Text(object, "type", at, true), nullptr};
    // Copied because the parsed document is local to FromJson and gone when it returns. The
    // content is not examined here, so unknown keys inside the settings are not refused at this
    // point.
    if (auto found = object.find("settings"); found != object.end())
        entry.settings = std::make_shared<const Json>(*found);
    return entry;
}

AnimatorState ReadState(const Json& value, const std::string& at) {
    auto& object =
        JsonObject(value, at, {"name", "tag", "length", "speed", "speedParameter", "loop", "events", "behaviours"});
    AnimatorState state;
    state.name = Text(object, "name", at, true);
    state.tag = Text(object, "tag", at);
    // The fallback is the value the new state already holds, so the defaults are kept in one
    // place, the struct in the header.
    state.length = Number(object, "length", at, state.length);
    state.speed = Number(object, "speed", at, state.speed);
    state.speedParameter = Text(object, "speedParameter", at);
    state.loop = Flag(object, "loop", at, state.loop);
    Each(object, "events", at, [&](const Json& v, const std::string& a) { state.events.push_back(ReadEvent(v, a)); });
    Each(object, "behaviours", at,
         [&](const Json& v, const std::string& a) { state.behaviours.push_back(ReadBehaviour(v, a)); });
    return state;
}

// The match is exact, including case: "if" is refused.
AnimatorConditionMode ReadMode(const std::string& mode, const std::string& at) {
    using Mode = AnimatorConditionMode;
    static const std::pair<std::string_view, Mode> modes[] = {{"If", Mode::If},           {"IfNot", Mode::IfNot},
                                                              {"Greater", Mode::Greater}, {"Less", Mode::Less},
                                                              {"Equals", Mode::Equals},   {"NotEqual", Mode::NotEqual}};
    for (auto& [name, value] : modes)
        if (name == mode)
            return value;
    Fail(at, "expected If, IfNot, Greater, Less, Equals or NotEqual");
}

// The state names are taken as plain text here. Whether they exist is settled by Validate once
// everything is read, so "transitions" may stand before "states" in the file.
AnimatorStateTransition ReadTransition(const Json& value, const std::string& at) {
    auto& object = JsonObject(
        value, at,
        {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "fixedDuration", "canTransitionToSelf"});
    AnimatorStateTransition transition;
    transition.from = Text(object, "from", at, true);
    transition.to = Text(object, "to", at, true);
    Each(object, "conditions", at, [&](const Json& v, const std::string& a) {
        auto& condition = JsonObject(v, a, {"parameter", "mode", "threshold"});
        // The braces fill AnimatorCondition by position, so mode, parameter and threshold must
        // stay in the order of its members. They are also evaluated in that order: a condition
        // lacking both names is reported for its mode.
        transition.conditions.push_back({ReadMode(Text(condition, "mode", a, true), a + ".mode"),
                                         Text(condition, "parameter", a, true),
                                         static_cast<float>(Number(condition, "threshold", a, 0.0))});
    });
    transition.hasExitTime = Flag(object, "hasExitTime", at, transition.hasExitTime);
    transition.exitTime = Number(object, "exitTime", at, transition.exitTime);
    transition.duration = Number(object, "duration", at, transition.duration);
    transition.fixedDuration = Flag(object, "fixedDuration", at, transition.fixedDuration);
    transition.canTransitionToSelf = Flag(object, "canTransitionToSelf", at, transition.canTransitionToSelf);
    return transition;
}

// The index serves only the default name: 0 gives "Base Layer", 2 gives "Layer 2". A generated
// name can collide with a written one, for instance when another layer is explicitly called "Layer
// 2"; Validate then reports the repeat.
AnimatorControllerLayer ReadLayer(const Json& value, const std::string& at, std::size_t index) {
    auto& object = JsonObject(value, at, {"name", "defaultState", "states", "transitions"});
    AnimatorControllerLayer layer;
    layer.name = Text(object, "name", at, false, index == 0 ? "Base Layer" : "Layer " + std::to_string(index));
    layer.defaultState = Text(object, "defaultState", at);
    Each(object, "states", at, [&](const Json& v, const std::string& a) { layer.states.push_back(ReadState(v, a)); });
    Each(object, "transitions", at,
         [&](const Json& v, const std::string& a) { layer.transitions.push_back(ReadTransition(v, a)); });
    return layer;
}

} // namespace

// Works in three stages: parse the text, read the fields, validate the whole. A problem in any
// stage comes back as a failed result with its message, and the half-filled controller is dropped
// with the local pointer.
Runtime::Result<std::shared_ptr<const AnimatorController>> AnimatorController::FromJson(std::string_view text) {
    using Runtime::Failure;
    Json root;
    auto parsed = Runtime::ParseJson(text, root);
    if (!parsed.Ok())
        return {Failure::Failed,
                "not valid JSON" + (parsed.message().empty() ? std::string() : ": " + parsed.message())};
    auto controller = std::make_shared<AnimatorController>();
    try {
        // Called for its check alone. The root must be known to be an object before Each looks up
        // keys in it.
        JsonObject(root, "controller", {"parameters", "layers"});
        Each(root, "parameters", "",
             [&](const Json& v, const std::string& a) { controller->parameters.push_back(ReadParameter(v, a)); });
        Each(root, "layers", "", [&](const Json& v, const std::string& a) {
            // The number of layers read so far is the index of this one, since each call adds
            // exactly one: the third call sees a size of 2.
            controller->layers.push_back(ReadLayer(v, a, controller->layers.size()));
        });
    } catch (const ReadError& error) {
        return {Failure::Failed, error.what()};
    }
    // Has to wait until all is read, because references may point at any state or parameter. It
    // also catches what reading lets through, such as an empty "layers" list.
    if (auto error = controller->Validate(); !error.empty())
        return {Failure::Failed, error};
    // From here on the controller is reachable only as const, so the animators sharing it cannot
    // change it for one another.
    return std::shared_ptr<const AnimatorController>(std::move(controller));
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const AnimatorController>& value, std::string& error) {
    // Gives the same controller for an asset as long as someone still holds it. Two animators
    // naming one asset get one pointer; after the last holder lets go, the next read parses the
    // text again.
    auto share = [](TextAsset& asset, std::string& reason) -> std::shared_ptr<const AnimatorController> {
        // By asset instance: a text unloaded and loaded again is read again.
        static std::unordered_map<int, std::weak_ptr<const AnimatorController>> read;
        // An id seen for the first time gets an empty entry, whose lock yields null, so it goes on
        // to the parsing below.
        if (auto known = read[asset.GetInstanceID()].lock())
            return known;
        auto controller = AnimatorController::FromJson(asset.text());
        // The entry stays empty on failure, so a text that can't be read is tried again at the
        // next request.
        if (!controller.Ok()) {
            reason = "not a controller: " + controller.message();
            return nullptr;
        }
        // Held weakly: the map finds a living controller but does not keep it alive. The result
        // still owns it until it is returned.
        read[asset.GetInstanceID()] = controller.value();
        return controller.value();
    };
    return Detail::ReadSharedAsset<TextAsset>(in, AssetTypeOf<TextAsset>(), "animator controller", share, value, error);
}

// Hands on only the controller's address, null when there is none; its parameters and layers are
// not written out here.
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<const AnimatorController>& value) {
    Detail::WriteSharedAssetReference(out, value.get());
}

} // namespace Engine
