/*
 * Draws one random value in Awake and writes it to the named animator parameter; SetParameter
 * therefore has to be called before Awake to matter.
 */
#include "core/adapters/RandomizeFloatParameter.h"

#include "platform/animation/Animator.h"

#include <utility>

namespace Halvo::Game::AnimatorHelpers {

void RandomizeFloatParameter::SetParameter(std::string parameter, Core::RangeFloat value) {
    _parameter = std::move(parameter);
    _value = value;
}

void RandomizeFloatParameter::Awake() {
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetFloat(_parameter, _value.Random());
}

} // namespace Halvo::Game::AnimatorHelpers
