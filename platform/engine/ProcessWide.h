#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeName.h"

#include <concepts>
#include <string>

namespace Engine {

// The one component of type T that a process-wide service uses, whether code made it or a file placed it: the
// first one to claim it while none lives (its Awake claims). A later one logs a warning and is never used in its
// place, so there is never a second. Frame thread only.
template <std::derived_from<Component> T> class ProcessWide {
public:
    // Null until one claimed; again once that one was destroyed (a test world's reset, the app's quit).
    static T* current() { return Slot().Get(); }

    // Makes `candidate` the one when none lives; true when it is the one.
    static bool Claim(T& candidate) {
        ObjectRef<T>& slot = Slot();
        if (slot && slot.Get() != &candidate) {
            Runtime::Log::Warning(Runtime::TypeName<T>() + " on '" + candidate.sceneObject().name() +
                                  "' is not used: the one on '" + slot->sceneObject().name() + "' serves the process");
            return false;
        }
        slot = &candidate;
        return true;
    }

    // The one; when none lives, a new one on a persistent root object of that name.
    static T& GetOrCreate(const std::string& objectName) {
        if (T* alive = current())
            return *alive;
        SceneObject* object = SceneObject::Create(objectName);
        Object::DontDestroyOnLoad(object);
        T* made = object->template AddComponent<T>();
        Claim(*made); // also when its wake waits for a scene being built
        return *made;
    }

private:
    static ObjectRef<T>& Slot() {
        static ObjectRef<T> slot;
        return slot;
    }
};

} // namespace Engine
