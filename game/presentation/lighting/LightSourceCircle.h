#pragma once

#include "game/presentation/lighting/ISphereContainer.h"
#include "game/presentation/lighting/LightSourceBase.h"

#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/runtime/Record.h"

namespace HalvoLighting::Core {

// A round light: a fan from the centre, lit by colour × intensity / 2, to a black rim at `radius`.
class LightSourceCircle final : public LightSourceBase, public ISphereContainer {
public:
    void UpdateMesh(const LightsCache& cache) override;

    Engine::Vector3 sphereCenter() const override;
    float sphereRadius() const override { return radius; }
    void SetSphereRadius(float value) override { radius = value; }

    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 2.0f;
    float radius = 10.0f;

    HALVO_FIELDS(LightSourceCircle, HALVO_FIELD(color, "color"), HALVO_FIELD(intensity, "intensity"),
                 HALVO_FIELD(radius, "radius"))
};

} // namespace HalvoLighting::Core
