#pragma once

#include "game/presentation/lighting/IDiskContainer.h"
#include "game/presentation/lighting/LightSourceBase.h"

#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace HalvoLighting::Core {

// A ring of light: four rings of vertices at r0, r1 and r2 times `radius` and at `radius` itself, black on the
// innermost and outermost, the light's colour on the two between, joined by quads.
class LightSourceDisk final : public LightSourceBase, public IDiskContainer {
public:
    static constexpr int Rings = 4;

    // segmentCount directions of the cache, but never more than it holds; vertex (direction i, ring j) is
    // Rings·i + j.
    void UpdateMesh(const LightsCache& cache) override;
    // Quads between consecutive rings of `count` vertices over `segments` directions, the last joined to the
    // first so the disk closes.
    static void BuildDiskIndices(std::vector<int>& triangles, int segments, int count);

    Engine::Vector3 sphereCenter() const override;
    // (r0 × radius, r1 × radius, r2 × radius, radius); setting takes radius from the fourth value and r0, r1, r2
    // as the first three over it.
    Engine::Render::Vector4 sphereRadius() const override;
    void SetSphereRadius(Engine::Render::Vector4 radii) override;

    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 2.0f; // not used by the mesh
    float radius = 10.0f;
    float r0 = 0.2f;
    float r1 = 0.4f;
    float r2 = 0.8f;
    int startSegment = 0; // not used by the mesh
    int segmentCount = 16;

    HALVO_FIELDS(LightSourceDisk, HALVO_FIELD(color, "color"), HALVO_FIELD(intensity, "intensity"),
                 HALVO_FIELD(radius, "radius"), HALVO_FIELD(r0, "r0"), HALVO_FIELD(r1, "r1"), HALVO_FIELD(r2, "r2"),
                 HALVO_FIELD(startSegment, "startSegment"), HALVO_FIELD(segmentCount, "segmentCount"),
                 HALVO_FIELD(_r, "_r"), HALVO_FIELD(_c, "_c"))

private:
    // The rings' radii and colours, innermost first, as last built.
    std::vector<float> _r;
    std::vector<Engine::Color> _c;
};

} // namespace HalvoLighting::Core
