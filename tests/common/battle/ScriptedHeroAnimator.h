#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

#include <memory>

namespace Halvo::Testing {

// Clip length of every tagged state of the hero's scripted animator, and how long it blends into one.
inline constexpr double HeroClipLength = 1.0;
inline constexpr double HeroClipBlend = 0.1;

// The hero's animation states as content authors them: a "startState" trigger with "stateId" (and "index" for the
// super attack) picks a tagged clip (Attack, SuperAttack, RunAttack, Revive; any other state plays "Other"); the
// blend into it is what the clip-timed states wait for.
std::shared_ptr<const Engine::AnimatorController> HeroAnimatorController();

// The animator of the battle's hero skeleton: HeroAnimatorController, the swing's clip raising the weapon's events
// a fifth ("start_attack") and three fifths ("end_attack") into it.
class ScriptedHeroAnimator : public Engine::Animator {
public:
    ScriptedHeroAnimator();
};

} // namespace Halvo::Testing
