#pragma once

#include "platform/runtime/Delegate.h"

namespace Engine {
class SceneObject;
}

namespace GameCamera::FrustumGlue {

// Something in the level that creates scene objects after the level started (spawn points). The culling system
// (a later issue) listens here to register each object created.
class IFrustumCullSpawner {
public:
    using SpawnAction = Runtime::Delegate<void(Engine::SceneObject&)>;

    virtual ~IFrustumCullSpawner() = default;
    // Adds a listener of the spawn event, called with each object created from then on.
    virtual void AddOnSpawn(const SpawnAction& action) = 0;
    // Removes the most recent equal listener; one not added is ignored.
    virtual void RemoveOnSpawn(const SpawnAction& action) = 0;
};

} // namespace GameCamera::FrustumGlue
