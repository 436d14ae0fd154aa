/*
 * Builds a circle light's fan from the shared unit directions, scaled by the radius and moved to
 * the light's position.
 */
#include "game/presentation/lighting/LightSourceCircle.h"

#include "game/presentation/lighting/LightsCache.h"

#include "platform/engine/Transform.h"

namespace HalvoLighting::Core {

Engine::Vector3 LightSourceCircle::sphereCenter() const {
    return transform().position();
}

void LightSourceCircle::UpdateMesh(const LightsCache& cache) {
    LightMesh& mesh = mutableLightMesh();
    const Engine::Vector3 p = transform().position();
    // At the default intensity of 2 the factor is 1, so the centre has exactly the light's colour.
    const float centre = 0.5f * intensity;
    mesh.Clear();
    mesh.AddPoint(p, {0.5f, 0.5f}, {color.r * centre, color.g * centre, color.b * centre, color.a * centre});
    ResetBounds(p);
    for (const Engine::Vector2 c : cache.circles.vertices()) {
        const Engine::Vector3 q{p.x + c.x * radius, p.y + c.y * radius, p.z};
        GrowBounds(q);
        // Maps a direction from −1…1 to 0…1: (1, 0) becomes (1, 0.5).
        mesh.AddPoint(q, {0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y}, Engine::Color::black());
    }
    mesh.BuildFanIndices();
}

} // namespace HalvoLighting::Core
