#pragma once

#include "core/utils/RangeFloat.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

namespace Halvo::Game::AnimatorHelpers {

// Once, on first initialisation, sets the speed of its object's animator to a random value of the range.
class RandomizeAnimatorSpeed final : public Engine::Component {
public:
    void SetSpeed(Core::RangeFloat speed) { _speed = speed; }

    HALVO_FIELDS(RandomizeAnimatorSpeed, HALVO_FIELD(_speed, "_speed"))

protected:
    void Awake() override;

private:
    Core::RangeFloat _speed{0.75f, 1.25f};
};

} // namespace Halvo::Game::AnimatorHelpers
