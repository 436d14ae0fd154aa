/*
 * Builds a ring-shaped light as a grid of directions by rings, and converts its radii between
 * fractions and world lengths. UpdateMesh fills the radius and colour tables, adds the rings'
 * vertices direction by direction, then has BuildDiskIndices join them. Both steps must agree on
 * that vertex order and on the segment count.
 */
#include "game/presentation/lighting/LightSourceDisk.h"

#include "game/presentation/lighting/LightsCache.h"

#include "platform/engine/Transform.h"

#include <algorithm>

namespace HalvoLighting::Core {

Engine::Vector3 LightSourceDisk::sphereCenter() const {
    return transform().position();
}

Engine::Render::Vector4 LightSourceDisk::sphereRadius() const {
    return {r0 * radius, r1 * radius, r2 * radius, radius};
}

void LightSourceDisk::SetSphereRadius(Engine::Render::Vector4 radii) {
    // Set first, as the fractions are taken of the new radius: (2, 4, 8, 10) gives 0.2, 0.4 and
    // 0.8.
    radius = radii.w;
    r0 = radii.x / radius;
    r1 = radii.y / radius;
    r2 = radii.z / radius;
}

void LightSourceDisk::UpdateMesh(const LightsCache& cache) {
    LightMesh& mesh = mutableLightMesh();
    const Engine::Vector3 p = transform().position();
    mesh.Clear();
    _r.assign({r0 * radius, r1 * radius, r2 * radius, radius});
    _c.assign({Engine::Color::black(), color, color, Engine::Color::black()});
    // The box starts at the centre and so contains it, though no vertex is added there.
    ResetBounds(p);

    // Built and indexed over the same directions, so no index can point past the vertices.
    const auto directions = cache.circles.vertices();
    const int segments = std::clamp(segmentCount, 0, static_cast<int>(directions.size()));
    for (int i = 0; i < segments; ++i) {
        const Engine::Vector2 c = directions[static_cast<std::size_t>(i)];
        for (int j = 0; j < Rings; ++j) {
            const float r = _r[static_cast<std::size_t>(j)];
            const Engine::Vector3 q{p.x + r * c.x, p.y + r * c.y, p.z};
            GrowBounds(q);
            // The UV depends on the direction alone, so the four vertices of one direction share
            // it.
            mesh.AddPoint(q, {0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y}, _c[static_cast<std::size_t>(j)]);
        }
    }
    BuildDiskIndices(mesh.triangles, segments, Rings);
}

void LightSourceDisk::BuildDiskIndices(std::vector<int>& triangles, int segments, int count) {
    triangles.clear();
    if (segments <= 0 || count < 2)
        return;
    // Six indices per quad: 16 segments of 4 rings need 16 × 3 × 6 = 288. The loop writes through
    // a raw pointer, so this size must match what it writes.
    triangles.resize(static_cast<std::size_t>(segments) * static_cast<std::size_t>(count - 1) * 6);
    int* out = triangles.data();
    for (int s = 0; s < segments; ++s) {
        const int t = s + 1 < segments ? s + 1 : 0;
        for (int j = 0; j + 1 < count; ++j) {
            // For the last of 16 segments with count 4 and j = 2, a = 62 and b = 2, giving
            // (62,2,3) and (62,3,63).
            const int a = count * s + j, b = count * t + j;
            *out++ = a;
            *out++ = b;
            *out++ = b + 1;
            *out++ = a;
            *out++ = b + 1;
            *out++ = a + 1;
        }
    }
}

} // namespace HalvoLighting::Core
