#pragma once

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace AnimationTest {

inline std::shared_ptr<const Engine::AnimatorController> Load(std::string_view json) {
    auto loaded = Engine::AnimatorController::FromJson(json);
    if (!loaded.Ok())
        ADD_FAILURE() << "controller did not load: " << loaded.message();
    return loaded.partial();
}

// A new object carrying an animator that plays the controller.
inline Engine::Animator* AddAnimator(std::string_view json, std::string name = "hero") {
    auto* object = Engine::SceneObject::Create(std::move(name));
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetController(Load(json));
    return animator;
}

// Frames of a quarter second: exact in binary, so normalized times land on round values.
constexpr double Frame = 0.25;

} // namespace AnimationTest
