#pragma once

#include "platform/engine/ObjectRef.h"

#include <vector>

namespace Engine {
class Component;
class SceneObject;
} // namespace Engine

namespace Engine::Detail {

enum class Pass { FixedUpdate, Update, LateUpdate };
enum class Broadcast { Focus, Pause, Quit };

// Component callbacks and destruction: the engine side of the lifecycle rules documented on Component.
// Internal to the engine.
class Lifecycle {
public:
    // A new component: joins the frame passes (at the end of the frame when added during one), then wakes.
    static void Register(Component& component);
    // A component being freed leaves the frame passes.
    static void Unlist(Component& component);
    // Brings one component's Awake/OnEnable/OnDisable in line with its flags and its object's state.
    static void Reconcile(Component& component);
    // Reconcile for every component under `root` (itself included), parents before children.
    static void RefreshSubtree(SceneObject& root);

    static void ScheduleDestroy(Object& object, double delay);
    static void DestroyNow(Object& object);
    // The same for an object known to be a scene object, without finding out what it is.
    static void DestroyNow(SceneObject& object);

    static void RunStarts();
    static void Dispatch(Pass pass);
    static void Send(Broadcast message, bool value);
    // Destroys what is due; then registers the components added during the frame (closing up the slots of freed
    // ones first; a frame that neither added nor freed any has nothing to do here).
    static void ProcessDestroys();
    static void MergeAdded();
    static void Reset();

private:
    template <class Callback> static void DispatchTo(Callback callback);
    static void List(Component& component);
    template <class Ref> static void CollectComponents(SceneObject& object, std::vector<Ref>& out);
    static void CollectObjects(SceneObject& object, std::vector<ObjectRef<SceneObject>>& out);
    static bool HasCallbacks(const SceneObject& object);
    static void DestroyComponent(Component& component);
    static void DestroyObject(SceneObject& object);
};

} // namespace Engine::Detail
