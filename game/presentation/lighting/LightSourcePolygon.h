#pragma once

#include "game/presentation/lighting/LightSourceBase.h"

#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/Record.h"

#include <span>
#include <vector>

namespace HalvoLighting::Core {

// A light shaped by local points: a fan from the centre, lit by colour × intensity / 2, to a black rim through
// the points.
class LightSourcePolygon final : public LightSourceBase {
public:
    void UpdateMesh(const LightsCache& cache) override;

    // World points of local (−radius, 0, 0) and (radius, 0, 0); setting either takes radius from the absolute local
    // x of the given world point. They serve the editor's handles.
    Engine::Vector3 lightsLeft() const;
    void SetLightsLeft(Engine::Vector3 world);
    Engine::Vector3 lightsRight() const;
    void SetLightsRight(Engine::Vector3 world);

    // New lists of the points mapped from local to world space, and back.
    std::vector<Engine::Vector3> TransformPoints(std::span<const Engine::Vector3> local) const;
    std::vector<Engine::Vector3> InverseTransformPoints(std::span<const Engine::Vector3> world) const;
    // `points` in world space.
    std::vector<Engine::Vector3> GetLightsPoints(std::span<const Engine::Vector3> local) const {
        return TransformPoints(local);
    }

    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 2.0f;
    float radius = 0.5f; // only the editor's handles use it
    std::vector<Engine::Vector3> points{
        {-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}};

    HALVO_FIELDS(LightSourcePolygon, HALVO_FIELD(color, "color"), HALVO_FIELD(intensity, "intensity"),
                 HALVO_FIELD(radius, "radius"), HALVO_FIELD(points, "points"))
};

} // namespace HalvoLighting::Core
