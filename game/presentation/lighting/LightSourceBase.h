#pragma once

#include "game/presentation/lighting/LightMesh.h"

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Event.h"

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
    const Engine::Bounds& bounds() const { return _bounds; }
    Engine::Transform* transformComponent() const { return _transformComponent; }

    // Raised once as the light is destroyed.
    Runtime::Event<LightSourceBase&>& onDestroyed() { return _onDestroyed; }

protected:
    LightSourceBase() = default;
    void OnDestroy() override { _onDestroyed.Raise(*this); }

    LightMesh& mutableLightMesh() { return _lightMesh; }
    // Starts the box as an empty one at `point`, then grows it.
    void ResetBounds(Engine::Vector3 point) { _bounds = Engine::Bounds(point, Engine::Vector3::zero()); }
    void GrowBounds(Engine::Vector3 point) { _bounds.Encapsulate(point); }

private:
    LightMesh _lightMesh;
    Engine::Bounds _bounds;
    Engine::Transform* _transformComponent = nullptr;
    Runtime::Event<LightSourceBase&> _onDestroyed;
};

} // namespace HalvoLighting::Core
