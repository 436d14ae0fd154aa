#pragma once

#include "platform/engine/Color.h"
#include "platform/render/ParticleSystem.h"

namespace Game::Utilites {

class ColorUtils {
public:
    // The particle system's start colour becomes one constant colour.
    static void SetColorParticleSystem(Engine::Render::ParticleSystem& particleSystem, Engine::Color color) {
        particleSystem.main().startColor = color;
    }
};

} // namespace Game::Utilites
