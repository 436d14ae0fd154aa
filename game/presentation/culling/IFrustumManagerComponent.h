#pragma once

namespace Engine {
class SceneObject;
}

namespace FrustumCulling {

class FrustumCullingManager;

// A component beside the culling manager that hears of every object added to it.
class IFrustumManagerComponent {
public:
    virtual ~IFrustumManagerComponent() = default;
    // Called once, when the manager starts.
    virtual void Init(FrustumCullingManager& manager) = 0;
    // Called for every Add, before the object is measured.
    virtual void OnAdd(Engine::SceneObject& sceneObject) = 0;
};

} // namespace FrustumCulling
