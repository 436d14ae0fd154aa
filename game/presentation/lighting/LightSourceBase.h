#pragma once

#include "game/presentation/lighting/LightMesh.h"

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Event.h"

#include <algorithm>

namespace HalvoLighting {
class LightsCache;
}

namespace HalvoLighting::Core {

// A light placed in a level: it builds its own small mesh in world space, which the light map builder batches.
class LightSourceBase : public Engine::Component {
public:
    // A fresh empty mesh, the transform, and a unit box at the position.
    void Init();
    // Rebuilds lightMesh() and bounds() from the light's fields and placement.
    virtual void UpdateMesh(const LightsCache& cache) = 0;

    const LightMesh& lightMesh() const { return _lightMesh; }
    // The world box of the mesh as last built (what culling tests).
    Engine::Bounds bounds() const {
        Engine::Bounds box;
        box.SetMinMax(_boundsMin, _boundsMax);
        return box;
    }
    Engine::Transform* transformComponent() const { return _transformComponent; }

    // Raised once as the light is destroyed.
    Runtime::Event<LightSourceBase&>& onDestroyed() { return _onDestroyed; }

protected:
    LightSourceBase() = default;
    void OnDestroy() override { _onDestroyed.Raise(*this); }

    LightMesh& mutableLightMesh() { return _lightMesh; }
    // Starts the box as an empty one at `point`, then grows it; kept as corners, as it grows by every vertex.
    void ResetBounds(Engine::Vector3 point) { _boundsMin = _boundsMax = point; }
    void GrowBounds(Engine::Vector3 point) {
        _boundsMin = {std::min(_boundsMin.x, point.x), std::min(_boundsMin.y, point.y),
                      std::min(_boundsMin.z, point.z)};
        _boundsMax = {std::max(_boundsMax.x, point.x), std::max(_boundsMax.y, point.y),
                      std::max(_boundsMax.z, point.z)};
    }

private:
    LightMesh _lightMesh;
    Engine::Vector3 _boundsMin;
    Engine::Vector3 _boundsMax;
    Engine::Transform* _transformComponent = nullptr;
    Runtime::Event<LightSourceBase&> _onDestroyed;
};

} // namespace HalvoLighting::Core
