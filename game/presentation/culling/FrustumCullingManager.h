#pragma once

#include "core/utils/SceneObjectsRegistry.h"
#include "game/presentation/culling/CullStrategyConfig.h"
#include "game/presentation/culling/IBoundsStrategy.h"
#include "game/presentation/culling/IFrustum.h"
#include "game/presentation/culling/IFrustumCullStrategy.h"
#include "game/presentation/culling/IFrustumCulled.h"
#include "game/presentation/culling/IFrustumManagerComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Signal.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace FrustumCulling {

// Switches off what the main camera does not see. When it starts it registers every active object of the loaded
// scenes that the configuration knows how to measure and has components to switch; each frame it tests each entry's
// box against the camera's view and switches the entry's components when its visibility changed. Entries start
// hidden and leave when their object is destroyed.
class FrustumCullingManager : public Engine::Component {
public:
    using Entries = CoreUtils::SceneObjectsRegistry<std::shared_ptr<Core::IFrustumCulled>>;

    // Registers one object (objects created later come through the spawn glue); adding it again keeps its entry
    // and only takes its listeners again.
    void Add(Engine::SceneObject& sceneObject);
    // Drops the object's entry; its components stay as they are.
    void Remove(Engine::SceneObject& sceneObject);

    const Entries& frustumCulled() const { return _frustumCulled; }
    Strategy::CullStrategyConfig* cullStrategy() const { return _cullStrategyConfig.Get(); }
    void SetCullStrategy(Strategy::CullStrategyConfig* config) { _cullStrategyConfig = config; }

    HALVO_FIELDS(FrustumCullingManager, HALVO_FIELD(_cullStrategyConfig, "cullStrategy"))

protected:
    void Start() override;
    void Update() override;

private:
    // The view, the manager's components and the strategies; once, at the start or at an earlier Add.
    void Prepare();
    void OnFrustumCulledDestroy(Engine::SceneObject& sceneObject);

    Engine::ObjectRef<Strategy::CullStrategyConfig> _cullStrategyConfig;
    std::shared_ptr<Core::IFrustum> _frustum;
    std::unique_ptr<Strategy::IBoundsStrategy> _boundsStrategy;
    std::unique_ptr<Strategy::IFrustumCullStrategy> _cullStrategy;
    std::vector<Engine::ObjectRef<IFrustumManagerComponent>> _components;
    Entries _frustumCulled;
    // The destroy subscription of each registered object, by instance id.
    std::unordered_map<int, Engine::Subscription> _destroySubscriptions;
};

} // namespace FrustumCulling
