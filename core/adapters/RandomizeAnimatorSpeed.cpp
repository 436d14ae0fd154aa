/*
 * Draws one random speed in Awake and applies it if the object has an animator.
 */
#include "core/adapters/RandomizeAnimatorSpeed.h"

#include "platform/animation/Animator.h"

namespace Halvo::Game::AnimatorHelpers {

void RandomizeAnimatorSpeed::Awake() {
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetSpeed(_speed.Random());
}

} // namespace Halvo::Game::AnimatorHelpers
