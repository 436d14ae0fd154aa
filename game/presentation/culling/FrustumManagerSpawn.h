#pragma once

#include "game/presentation/culling/IFrustumManagerComponent.h"
#include "game/shared/IFrustumCullSpawner.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

#include <unordered_set>
#include <vector>

namespace FrustumCulling {
class FrustumCullingManager;
}

namespace GameCamera::FrustumGlue {

// Beside the culling manager: every spawner on an added object hands the objects it creates to the manager. Each
// spawner is listened to once, however often its object is added.
class FrustumManagerSpawn : public Engine::Component, public FrustumCulling::IFrustumManagerComponent {
public:
    void Init(FrustumCulling::FrustumCullingManager& manager) override;
    void OnAdd(Engine::SceneObject& sceneObject) override;

protected:
    void OnDestroy() override;

private:
    void OnSpawn(Engine::SceneObject& spawned);

    Engine::ObjectRef<FrustumCulling::FrustumCullingManager> _manager;
    IFrustumCullSpawner::SpawnAction _onSpawn;
    std::vector<Engine::ObjectRef<IFrustumCullSpawner>> _spawners;
    // Instance ids of the components listened to.
    std::unordered_set<int> _subscribed;
};

} // namespace GameCamera::FrustumGlue
