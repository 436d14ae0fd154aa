/*
 * Feeds animator controllers to the loader as JSON text and checks three things: the values that
 * come through, the messages for assets it refuses, and the name hash that parameters are looked
 * up by. Parsing goes through FromJson, whose result has to pass Ok() before value() is read; on
 * failure message() tells where the asset is wrong. A controller put together in code skips that
 * parser, so its faults surface when SetController throws. The tests share no state beyond the
 * constant asset text.
 */
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace Engine;
using Halvo::Testing::TestWorld;

namespace {

// Most values here differ from what a missing key would give, so a field the loader skipped shows
// up as a mismatch. The gaps are deliberate input too: the first layer has no name, and "Idle"
// gives neither length nor speed, which lets the test see the defaults.
const char* const FullController = R"({
  "parameters": [
    {"name": "Visible", "type": "bool", "default": true},
    {"name": "stateId", "type": "int", "default": 7},
    {"name": "AttackSpeed", "type": "float", "default": 1.5},
    {"name": "startState", "type": "trigger"}
  ],
  "layers": [{
    "defaultState": "Idle",
    "states": [
      {"name": "Attack", "tag": "Attack", "length": 0.8, "speed": 2, "speedParameter": "AttackSpeed",
       "events": [{"time": 0.5, "function": "start_attack", "string": "sword", "int": 3, "float": 0.25}],
       "behaviours": ["Recorder", {"type": "Sender", "settings": {"delay": 0.4}}]},
      {"name": "Idle", "loop": true}
    ],
    "transitions": [
      {"from": "AnyState", "to": "Attack", "canTransitionToSelf": false, "duration": 0.1,
       "conditions": [{"parameter": "startState", "mode": "If"}, {"parameter": "stateId", "mode": "Equals", "threshold": 20}]},
      {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 0.9, "duration": 0.25, "fixedDuration": false}
    ]
  }, {
    "name": "Face",
    "states": [{"name": "Blink"}]
  }]
})";

// Parses once and then walks the result in the order of the JSON text, so an index such as
// states[0] means the first entry written, "Attack", and not the default state.
TEST(AnimatorControllerTest, ReadsEveryFieldAndDefaultsTheRest) {
    auto loaded = AnimatorController::FromJson(FullController);
    ASSERT_TRUE(loaded.Ok()) << loaded.message();
    const auto& c = *loaded.value();

    // The size checks are fatal because the lines after them index into the vectors, and reading
    // past the end would be undefined behaviour instead of a failed test.
    ASSERT_EQ(c.parameters.size(), 4u);
    EXPECT_TRUE(c.parameters[0].defaultBool);
    EXPECT_EQ(c.parameters[1].defaultInt, 7);
    EXPECT_FLOAT_EQ(c.parameters[2].defaultFloat, 1.5f);
    EXPECT_EQ(c.parameters[3].type, AnimatorControllerParameterType::Trigger);
    // The hash stored with a parameter must equal the one made from its name, since callers use
    // either to address it on an animator.
    EXPECT_EQ(c.parameters[3].nameHash(), Animator::StringToHash("startState"));

    ASSERT_EQ(c.layers.size(), 2u);
    // A layer without a name is called "Base Layer", which is also the prefix of its states' full
    // paths, as in "Base Layer.Idle".
    EXPECT_EQ(c.layers[0].name, "Base Layer");
    EXPECT_EQ(c.layers[1].name, "Face");
    const auto& attack = c.layers[0].states[0];
    EXPECT_EQ(attack.tag, "Attack");
    EXPECT_DOUBLE_EQ(attack.length, 0.8);
    EXPECT_DOUBLE_EQ(attack.speed, 2.0);
    EXPECT_EQ(attack.speedParameter, "AttackSpeed");
    EXPECT_FALSE(attack.loop);
    ASSERT_EQ(attack.events.size(), 1u);
    EXPECT_EQ(attack.events[0].functionName, "start_attack");
    EXPECT_EQ(attack.events[0].stringParameter, "sword");
    EXPECT_EQ(attack.events[0].intParameter, 3);
    EXPECT_FLOAT_EQ(attack.events[0].floatParameter, 0.25f);
    ASSERT_EQ(attack.behaviours.size(), 2u);
    EXPECT_EQ(attack.behaviours[0].type, "Recorder");
    // Behaviour settings stay as JSON for the behaviour to interpret; at() throws when the key is
    // absent, so a lost "delay" fails the test as well.
    EXPECT_DOUBLE_EQ(attack.behaviours[1].settings->at("delay").get<double>(), 0.4);

    // "Idle" sets just its name and loop flag, so the length of 1 and the speed of 1 are the
    // loader's defaults.
    const auto& idle = c.layers[0].states[1];
    EXPECT_TRUE(idle.loop);
    EXPECT_DOUBLE_EQ(idle.length, 1.0);
    EXPECT_DOUBLE_EQ(idle.speed, 1.0);

    const auto& any = c.layers[0].transitions[0];
    EXPECT_EQ(any.from, AnimatorController::AnyState);
    EXPECT_FALSE(any.canTransitionToSelf);
    EXPECT_FALSE(any.hasExitTime);
    ASSERT_EQ(any.conditions.size(), 2u);
    EXPECT_EQ(any.conditions[1].mode, AnimatorConditionMode::Equals);
    EXPECT_FLOAT_EQ(any.conditions[1].threshold, 20.0f);
    const auto& exit = c.layers[0].transitions[1];
    EXPECT_TRUE(exit.hasExitTime);
    EXPECT_DOUBLE_EQ(exit.exitTime, 0.9);
    EXPECT_FALSE(exit.fixedDuration);
}

// Pairs an asset with a fragment that must occur somewhere in the error message, so the wording
// around the fragment can change without breaking the row.
struct BadCase {
    const char* text;
    const char* error;
};

// Error paths count from zero and lead to the offending value, for example
// layers[0].states[0].length for a length of 0. Misspelt keys are errors too: "lenght" is refused
// instead of leaving the length at its default.
TEST(AnimatorControllerTest, RefusesBadAssetsNamingWhere) {
    // Where a row could break two rules, the expected text fixes which is reported. The transition
    // to "Nope" has an exit time, so the rule that a transition needs a condition or an exit time
    // is met and the missing state is what remains. The mode "Sometimes" is reported although its
    // parameter "f" is not declared either.
    const BadCase cases[] = {
        {"not json", "not valid JSON"},
        {R"([])", "controller: expected an object"},
        {R"({"layers": []})", "layers: a controller needs a layer"},
        {R"({"layers": [{"states": []}]})", "layers[0].states: a layer needs a state"},
        {R"({"layers": [{"states": [{"name": "A", "lenght": 2}]}]})", "layers[0].states[0]: unknown key \"lenght\""},
        {R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})", "layers[0].states[0].length"},
        {R"({"layers": [{"states": [{"name": "A", "loop": 1}]}]})", "layers[0].states[0].loop: expected true or false"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "'A' is used twice"},
        {R"({"layers": [{"states": [{"name": "AnyState"}]}]})", "reserved"},
        {R"({"layers": [{"states": [{"tag": "x"}]}]})", "layers[0].states[0]: missing \"name\""},
        {R"({"layers": [{"defaultState": "B", "states": [{"name": "A"}]}]})", "defaultState: no state 'B'"},
        {R"({"layers": [{"states": [{"name": "A", "events": [{"time": 1.5, "function": "f"}]}]}]})", "events[0].time"},
        {R"({"parameters": [{"name": "p", "type": "string"}], "layers": [{"states": [{"name": "A"}]}]})",
         "parameters[0].type"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 1.5}], "layers": [{"states": [{"name": "A"}]}]})",
         "parameters[0].default: expected an integer"},
        {R"({"parameters": [{"name": "s", "type": "int"}], "layers": [{"states": [{"name": "A", "speedParameter": "s"}]}]})",
         "speedParameter: 's' is not a float parameter"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Nope", "hasExitTime": true}]}]})",
         "layers[0].transitions[0].to: no state 'Nope'"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
         "needs a condition"},
        {R"({"parameters": [{"name": "f", "type": "float"}], "layers": [{"states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "f", "mode": "If"}]}]}]})",
         "conditions[0].mode"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"parameter": "f", "mode": "Sometimes"}]}]}]})",
         "conditions[0].mode: expected If"},
        {R"({"layers": [{"states": [{"name": "A"}]}, {"name": "Base Layer", "states": [{"name": "B"}]}]})",
         "layers[1].name: 'Base Layer' is used twice"},
    };
    // Non-fatal checks let the remaining rows run after a mismatch, and the asset text is printed
    // because the row has no other name.
    for (const auto& c : cases) {
        auto loaded = AnimatorController::FromJson(c.text);
        EXPECT_FALSE(loaded.Ok()) << c.text;
        EXPECT_NE(loaded.message().find(c.error), std::string::npos) << c.text << "\n  gave: " << loaded.message();
    }
}

// SetController validates what it is given, so a controller that never went through FromJson meets
// the same transition rule, reported with std::invalid_argument.
TEST(AnimatorControllerTest, AnimatorRefusesAnInvalidControllerBuiltInCode) {
    TestWorld world;
    auto* animator = SceneObject::Create("door")->AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({});
    controller->layers[0].states.emplace_back().name = "Idle";
    // This reference points into the controller's own vector and is used again further down;
    // adding another transition in between could move the element and leave it dangling.
    auto& transition = controller->layers[0].transitions.emplace_back();
    transition.from = "Idle";
    transition.to = "Missing";
    // With an exit time the transition needs no condition, which leaves the missing target as its
    // one fault.
    transition.hasExitTime = true;
    try {
        animator->SetController(controller);
        ADD_FAILURE() << "an invalid controller was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("transitions[0].to: no state 'Missing'"), std::string::npos);
    }
    // The throw comes before anything is attached, so the animator still has no controller.
    EXPECT_EQ(animator->controller(), nullptr);

    // Repairs the same controller object through the reference and offers it again, which shows
    // that a refusal leaves no mark. A transition from "Idle" to itself is valid.
    transition.to = "Idle";
    animator->SetController(controller);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
}

// The expected numbers are published 32-bit FNV-1a values. The hash comes back as a signed int,
// and both values have their top bit set, so they are negative until cast to unsigned.
TEST(AnimatorControllerTest, HashesNamesWithFnv1a) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("a")), 0xe40c292cu);
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("foobar")), 0xbf9cf968u);
    EXPECT_NE(Animator::StringToHash("Open"), Animator::StringToHash("Close"));
}

} // namespace
