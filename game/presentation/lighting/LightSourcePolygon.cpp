#include "game/presentation/lighting/LightSourcePolygon.h"

#include "platform/engine/Transform.h"

#include <cmath>

namespace HalvoLighting::Core {

void LightSourcePolygon::UpdateMesh(const LightsCache& /*cache*/) {
    LightMesh& mesh = mutableLightMesh();
    const auto& t = transform();
    const Engine::Vector3 p = t.position();
    const float centre = 0.5f * intensity;
    mesh.Clear();
    mesh.AddPoint(p, {0.5f, 0.5f}, {color.r * centre, color.g * centre, color.b * centre, color.a * centre});
    ResetBounds(p);
    for (const Engine::Vector3& point : points) {
        const Engine::Vector3 q = t.TransformPoint(point);
        GrowBounds(q);
        mesh.AddPoint(q, {0.0f, 0.0f}, Engine::Color::black());
    }
    mesh.BuildFanIndices();
}

Engine::Vector3 LightSourcePolygon::lightsLeft() const {
    return transform().TransformPoint({-radius, 0.0f, 0.0f});
}

void LightSourcePolygon::SetLightsLeft(Engine::Vector3 world) {
    radius = std::abs(transform().InverseTransformPoint(world).x);
}

Engine::Vector3 LightSourcePolygon::lightsRight() const {
    return transform().TransformPoint({radius, 0.0f, 0.0f});
}

void LightSourcePolygon::SetLightsRight(Engine::Vector3 world) {
    radius = std::abs(transform().InverseTransformPoint(world).x);
}

std::vector<Engine::Vector3> LightSourcePolygon::TransformPoints(std::span<const Engine::Vector3> local) const {
    std::vector<Engine::Vector3> world;
    world.reserve(local.size());
    for (const auto& point : local)
        world.push_back(transform().TransformPoint(point));
    return world;
}

std::vector<Engine::Vector3> LightSourcePolygon::InverseTransformPoints(std::span<const Engine::Vector3> world) const {
    std::vector<Engine::Vector3> local;
    local.reserve(world.size());
    for (const auto& point : world)
        local.push_back(transform().InverseTransformPoint(point));
    return local;
}

} // namespace HalvoLighting::Core
