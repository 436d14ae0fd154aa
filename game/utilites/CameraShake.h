#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Utilites {

// Shakes its object (the battle camera) when the hero lands hard.
class CameraShake : public Engine::Component {
public:
    // A shake tween of _duration seconds, _strength on every axis, fading out.
    void ApplyShake();

    HALVO_FIELDS(CameraShake, HALVO_FIELD(_duration, "_duration"), HALVO_FIELD(_strength, "_strength"),
                 HALVO_FIELD(_vibrato, "_vibrato"))

private:
    float _duration = 0.5f;
    float _strength = 3.0f;
    std::int32_t _vibrato = 25;
};

} // namespace Game::Utilites
