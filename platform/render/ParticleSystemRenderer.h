#pragma once

#include "platform/render/Renderer.h"

namespace Engine::Render {

// Draws the particles of the ParticleSystem on its object (added with it).
class ParticleSystemRenderer : public Renderer {
public:
    // The box around every live particle at its size; an empty box at the position when there is none.
    Bounds bounds() const override;
};

} // namespace Engine::Render
