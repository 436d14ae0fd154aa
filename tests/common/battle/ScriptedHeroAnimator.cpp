/*
 * Builds a one-layer animator controller whose transitions all start from any state and fire on
 * the "startState" trigger, with "stateId" and "index" choosing the clip. HeroAnimatorController
 * makes the plain version; the ScriptedHeroAnimator constructor copies it, adds the weapon's
 * events to the Attack clip and installs the copy.
 */
#include "tests/common/battle/ScriptedHeroAnimator.h"

#include <string>
#include <utility>
#include <vector>

namespace Halvo::Testing {

std::shared_ptr<const Engine::AnimatorController> HeroAnimatorController() {
    using Engine::AnimatorConditionMode;
    using Engine::AnimatorControllerParameterType;
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->parameters = {{"stateId", AnimatorControllerParameterType::Int},
                              {"lastStateId", AnimatorControllerParameterType::Int},
                              {"index", AnimatorControllerParameterType::Int},
                              {"startState", AnimatorControllerParameterType::Trigger},
                              {"finishState", AnimatorControllerParameterType::Trigger}};
    auto state = [](const char* name, const char* tag, bool loop) {
        Engine::AnimatorState s;
        s.name = name;
        s.tag = tag;
        s.length = HeroClipLength;
        s.loop = loop;
        return s;
    };
    Engine::AnimatorControllerLayer layer;
    layer.states.push_back(state("Idle", "", true));
    for (const char* tag : {"Attack", "SuperAttack", "RunAttack", "Revive"})
        layer.states.push_back(state(tag, tag, false));
    // Index 2 is SuperAttack: Idle is 0 and the tagged states follow in the order of the loop
    // above. Reordering them would put the behaviour on another state.
    layer.states[2].behaviours.push_back({"SuperAttackBehaviour", nullptr});
    layer.states.push_back(state("Other", "", true));
    // Puts the trigger ahead of the given conditions, so an empty list still waits for
    // "startState".
    auto to = [](const char* state, std::vector<Engine::AnimatorCondition> conditions) {
        conditions.insert(conditions.begin(), {AnimatorConditionMode::If, "startState"});
        Engine::AnimatorStateTransition transition;
        transition.from = std::string(Engine::AnimatorController::AnyState);
        transition.to = state;
        transition.conditions = std::move(conditions);
        transition.duration = HeroClipBlend;
        return transition;
    };
    // Listed from narrow to broad. With stateId 20 and index 3 the conditions of SuperAttack,
    // Attack and Other all hold, so the narrower entry has to come first.
    layer.transitions = {
        to("SuperAttack",
           {{AnimatorConditionMode::Equals, "stateId", 20}, {AnimatorConditionMode::Equals, "index", 3}}),
        to("Attack", {{AnimatorConditionMode::Equals, "stateId", 20}}),
        to("RunAttack", {{AnimatorConditionMode::Equals, "stateId", 170}}),
        to("Revive", {{AnimatorConditionMode::Equals, "stateId", 180}}),
        to("Other", {}),
    };
    controller->layers.push_back(std::move(layer));
    return controller;
}

namespace {

Engine::AnimationEvent Event(double time, const char* function) {
    Engine::AnimationEvent event;
    event.time = time;
    event.functionName = function;
    return event;
}

} // namespace

ScriptedHeroAnimator::ScriptedHeroAnimator() {
    // The shared controller is const, so the events go into a copy of it.
    auto controller = std::make_shared<Engine::AnimatorController>(*HeroAnimatorController());
    // The tag must match exactly, which leaves SuperAttack and RunAttack without events.
    for (Engine::AnimatorState& state : controller->layers[0].states)
        if (state.tag == "Attack")
            state.events = {Event(0.2, "start_attack"), Event(0.6, "end_attack")};
    SetController(std::move(controller));
}

} // namespace Halvo::Testing
