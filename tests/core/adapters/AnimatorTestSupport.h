/*
 * Supplies the animators shared by the adapter tests: small builders for states and transitions, a
 * ready-made two-layer controller, and a function that puts an animator using it on a new scene
 * object. The state names, lengths and transitions are relied on by the tests, which count frames
 * against them, so a change here alters what those tests expect.
 */
#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/SceneObject.h"

#include <memory>
#include <string>

namespace AdapterTesting {

// The defaults give a one-second looping state, which suits states that are left by a parameter or
// by Play; timed steps pass a shorter length and no loop.
inline Engine::AnimatorState State(std::string name, double length = 1.0, bool loop = true) {
    Engine::AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return state;
}

inline Engine::AnimatorStateTransition Transition(std::string from, std::string to,
                                                  Engine::AnimatorConditionMode mode, std::string parameter) {
    Engine::AnimatorStateTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions.push_back({mode, std::move(parameter), 0.0f});
    return transition;
}

// It carries no condition, so the exit time alone lets the state go.
inline Engine::AnimatorStateTransition AfterExitTime(std::string from, std::string to) {
    Engine::AnimatorStateTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.hasExitTime = true;
    return transition;
}

// Base layer: Hidden (default) and Visible on the bool "Visible"; Idle -> Attack on the trigger "Attack", then
// Attack -> Recover -> Hidden, each half a second. Layer "Upper": Aim (default) and Fire, switched by Play.
inline std::shared_ptr<const Engine::AnimatorController> Controller() {
    // Each call builds a fresh controller, so animators do not share one. The result is const: a
    // test that needs another parameter copies it first.
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->parameters = {{"Visible", Engine::AnimatorControllerParameterType::Bool},
                              {"Attack", Engine::AnimatorControllerParameterType::Trigger}};
    // The name is left at its default, which the tests address as "Base Layer" in full state
    // paths.
    Engine::AnimatorControllerLayer base;
    // Nothing here marks the default state explicitly; Hidden, like Aim in the upper layer, is
    // listed first, so new states belong after it.
    base.states = {State("Hidden"), State("Visible"), State("Idle"), State("Attack", 0.5, false),
                   State("Recover", 0.5, false)};
    using Mode = Engine::AnimatorConditionMode;
    base.transitions = {Transition("Hidden", "Visible", Mode::If, "Visible"),
                        Transition("Visible", "Hidden", Mode::IfNot, "Visible"),
                        Transition("Idle", "Attack", Mode::If, "Attack"), AfterExitTime("Attack", "Recover"),
                        AfterExitTime("Recover", "Hidden")};
    Engine::AnimatorControllerLayer upper;
    upper.name = "Upper";
    upper.states = {State("Aim"), State("Fire")};
    controller->layers = {base, upper};
    return controller;
}

inline Engine::Animator* AddAnimator(std::string name = "hero") {
    auto* animator = Engine::SceneObject::Create(std::move(name))->AddComponent<Engine::Animator>();
    animator->SetController(Controller());
    return animator;
}

// Frames of a quarter second: exact in binary.
constexpr double Frame = 0.25;

} // namespace AdapterTesting
