/*
 * Forwards the objects that spawners create to the culling manager stored by Init. OnAdd attaches
 * one shared callback to an added object's spawners, OnSpawn passes each new object to the
 * manager's Add, and OnDestroy detaches the callback.
 */
#include "game/presentation/culling/FrustumManagerSpawn.h"

#include "game/presentation/culling/FrustumCullingManager.h"
#include "platform/engine/SceneObject.h"

namespace GameCamera::FrustumGlue {

void FrustumManagerSpawn::Init(FrustumCulling::FrustumCullingManager& manager) {
    _manager = &manager;
}

void FrustumManagerSpawn::OnAdd(Engine::SceneObject& sceneObject) {
    for (IFrustumCullSpawner* spawner : sceneObject.GetComponents<IFrustumCullSpawner>()) {
        const auto* object = dynamic_cast<const Engine::Object*>(spawner);
        // The id set refuses a spawner met before, so adding its object again does not subscribe
        // twice.
        if (!object || !_subscribed.insert(object->GetInstanceID()).second)
            continue;
        // Bound once and kept, so OnDestroy can remove the same action that was added here.
        if (!_onSpawn)
            _onSpawn = IFrustumCullSpawner::SpawnAction::Bind(this, &FrustumManagerSpawn::OnSpawn);
        spawner->AddOnSpawn(_onSpawn);
        _spawners.emplace_back(spawner);
    }
}

void FrustumManagerSpawn::OnSpawn(Engine::SceneObject& spawned) {
    if (FrustumCulling::FrustumCullingManager* manager = _manager.Get())
        manager->Add(spawned);
}

void FrustumManagerSpawn::OnDestroy() {
    // The spawners may outlive this component and must not call it afterwards.
    for (const auto& spawner : _spawners)
        if (IFrustumCullSpawner* live = spawner.Get())
            live->RemoveOnSpawn(_onSpawn);
    _spawners.clear();
    _subscribed.clear();
}

} // namespace GameCamera::FrustumGlue
