/*
 * Registers scene objects for culling and drives their entries every frame. Add asks the bounds
 * strategy and the cull strategy about an object, and only when both give something does it create
 * an entry, which is tied to the object's destruction. Update refreshes the one frustum the
 * entries share and then lets each entry test itself against it. Prepare builds the shared parts
 * on first use, so Add also works before Start.
 */
#include "game/presentation/culling/FrustumCullingManager.h"

#include "core/utils/DestroyListener.h"
#include "core/utils/EngineComponentsExtension.h"
#include "game/presentation/culling/BoundsStrategy.h"
#include "game/presentation/culling/CameraFrustum.h"
#include "game/presentation/culling/FrustumCulled.h"
#include "game/presentation/culling/TypesBasedCullStrategy.h"
#include "game/shared/IFrustumCullListener.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace FrustumCulling {

void FrustumCullingManager::Prepare() {
    // The frustum doubles as the mark that preparation has begun. It and both strategies are set
    // before any component's Init runs, so an Init that calls Add does not start the preparation
    // again.
    if (_frustum)
        return;
    _frustum = Internal::FrustumFactory::defaultFactory().Create();
    _boundsStrategy = std::make_unique<Strategy::BoundsStrategy>(_cullStrategyConfig.Get());
    _cullStrategy = std::make_unique<Strategy::TypesBasedCullStrategy>(_cullStrategyConfig.Get());
    for (IFrustumManagerComponent* component : GetComponents<IFrustumManagerComponent>()) {
        _components.emplace_back(component);
        component->Init(*this);
    }
}

void FrustumCullingManager::Start() {
    Prepare();
    std::vector<Engine::ObjectRef<Engine::SceneObject>> objects;
    for (Engine::Transform* transform : Engine::Object::FindObjectsOfType<Engine::Transform>())
        objects.emplace_back(&transform->sceneObject());
    // Adding one object may create or destroy others, so each is looked at only if still there.
    for (const auto& object : objects)
        if (Engine::SceneObject* sceneObject = object.Get())
            Add(*sceneObject);
}

void FrustumCullingManager::Add(Engine::SceneObject& sceneObject) {
    Prepare();
    // Components hear of the object before its bounds and wraps are chosen, so whatever they
    // attach to it in OnAdd is there for the strategies to find. They also hear of objects that
    // end up without an entry.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (IFrustumManagerComponent* component = _components[i].Get())
            component->OnAdd(sceneObject);

    std::unique_ptr<Core::IBoundsFactory> boundsFactory = _boundsStrategy->ChooseBounds(sceneObject);
    if (!boundsFactory)
        return;
    std::vector<std::unique_ptr<Core::IEnableWrap>> wraps = _cullStrategy->ChooseCullComponents(sceneObject);
    // Listeners alone do not register an object: without a component to switch there is no entry
    // and nobody is told.
    if (wraps.empty())
        return;
    std::vector<Core::IFrustumCullListener*> listeners = sceneObject.GetComponents<Core::IFrustumCullListener>();

    std::shared_ptr<Core::IFrustumCulled> entry;
    // An object added again keeps its entry with the wraps and bounds of the first time, and those
    // just chosen are dropped. Making a second entry would disable the components again.
    if (_frustumCulled.Contains(sceneObject)) {
        entry = _frustumCulled[sceneObject];
    } else {
        entry = Internal::FrustumCulledFactory(_frustum, std::move(wraps), std::move(boundsFactory)).Create();
        _frustumCulled.Register(sceneObject, entry);
        auto* destroyListener = CoreUtils::EngineComponentsExtension::GetOrAdd<CoreUtils::DestroyListener>(sceneObject);
        // Kept under the instance ID so that Remove can find the subscription and drop it together
        // with the entry.
        _destroySubscriptions.insert_or_assign(
            sceneObject.GetInstanceID(), destroyListener->onDestroy.Connect([this](Engine::SceneObject& destroyed) {
                OnFrustumCulledDestroy(destroyed);
            }));
    }
    if (!listeners.empty())
        entry->SetListeners(std::move(listeners));
}

// Serves both explicit removal and the object's destruction, so the entry and its subscription go
// together in either case.
void FrustumCullingManager::Remove(Engine::SceneObject& sceneObject) {
    _frustumCulled.Remove(sceneObject);
    _destroySubscriptions.erase(sceneObject.GetInstanceID());
}

void FrustumCullingManager::OnFrustumCulledDestroy(Engine::SceneObject& sceneObject) {
    Remove(sceneObject);
}

void FrustumCullingManager::Update() {
    // Entries are made only after Prepare has set the frustum, so without one there is nothing to
    // update.
    if (!_frustum)
        return;
    // Done once ahead of the loop, so the entries of this frame are tested against the same
    // planes.
    _frustum->UpdateFrustum();
    // By index and holding the entry: switching components may add or remove entries, or destroy this one's object.
    const auto& entries = _frustumCulled.items();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::shared_ptr<Core::IFrustumCulled> entry = entries[i];
        entry->UpdateCull();
    }
}

} // namespace FrustumCulling
