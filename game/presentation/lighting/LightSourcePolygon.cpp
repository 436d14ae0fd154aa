/*
 * Builds a light's fan from a list of local points and converts points between local and world
 * space. UpdateMesh adds the transform's position as the hub, then the points in list order, so
 * that order decides how the rim is joined. The left and right handles both read and write the one
 * radius, so moving either moves both.
 */
#include "game/presentation/lighting/LightSourcePolygon.h"

#include "platform/engine/Transform.h"

#include <cmath>

namespace HalvoLighting::Core {

namespace {

// Returns a new list of the same length and order; an empty span gives an empty list.
template <class Map> std::vector<Engine::Vector3> MapPoints(std::span<const Engine::Vector3> points, Map map) {
    std::vector<Engine::Vector3> mapped;
    mapped.reserve(points.size());
    for (const auto& point : points)
        mapped.push_back(map(point));
    return mapped;
}

} // namespace

void LightSourcePolygon::UpdateMesh(const LightsCache& /*cache*/) {
    LightMesh& mesh = mutableLightMesh();
    const auto& t = transform();
    const Engine::Vector3 p = t.position();
    const float centre = 0.5f * intensity;
    mesh.Clear();
    mesh.AddPoint(p, {0.5f, 0.5f}, {color.r * centre, color.g * centre, color.b * centre, color.a * centre});
    ResetBounds(p);
    for (const Engine::Vector3& point : points) {
        // The full transform applies, so the light's rotation and scale shape the polygon, not
        // just its position.
        const Engine::Vector3 q = t.TransformPoint(point);
        GrowBounds(q);
        mesh.AddPoint(q, {0.0f, 0.0f}, Engine::Color::black());
    }
    // With fewer than two points there are under three vertices, and the light gets no triangles.
    mesh.BuildFanIndices();
}

Engine::Vector3 LightSourcePolygon::lightsLeft() const {
    return transform().TransformPoint({-radius, 0.0f, 0.0f});
}

void LightSourcePolygon::SetLightsLeft(Engine::Vector3 world) {
    // The absolute value lets the handle cross the centre: a local x of −0.7 gives radius 0.7.
    radius = std::abs(transform().InverseTransformPoint(world).x);
}

Engine::Vector3 LightSourcePolygon::lightsRight() const {
    return transform().TransformPoint({radius, 0.0f, 0.0f});
}

void LightSourcePolygon::SetLightsRight(Engine::Vector3 world) {
    radius = std::abs(transform().InverseTransformPoint(world).x);
}

std::vector<Engine::Vector3> LightSourcePolygon::TransformPoints(std::span<const Engine::Vector3> local) const {
    return MapPoints(local, [&t = transform()](Engine::Vector3 point) { return t.TransformPoint(point); });
}

std::vector<Engine::Vector3> LightSourcePolygon::InverseTransformPoints(std::span<const Engine::Vector3> world) const {
    return MapPoints(world, [&t = transform()](Engine::Vector3 point) { return t.InverseTransformPoint(point); });
}

} // namespace HalvoLighting::Core
