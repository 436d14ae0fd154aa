#pragma once

#include "platform/engine/Component.h"

namespace Halvo::Core::AnimatorHelpers {

// Plays the particle system of its object while enabled, stops it when disabled (an animation toggles it).
class ParticlesTrigger final : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Halvo::Core::AnimatorHelpers
