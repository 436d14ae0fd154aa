#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

#include <string_view>
#include <vector>

// Finding components in the loaded scenes. Inactive objects never count. Main thread only.
namespace Assets::Sources::Utils::SceneObjectLookup {

// Of the active objects tagged `tag`, in the engine's lookup order, the first one's component of type T, skipping
// objects without one; nullptr when none has one.
template <class T> T* ByTag(std::string_view tag) {
    for (Engine::Transform* transform : Engine::Object::FindObjectsOfType<Engine::Transform>())
        if (transform->CompareTag(tag))
            if (T* component = transform->GetComponent<T>())
                return component;
    return nullptr;
}

// Every component of type T on active objects of the loaded scenes.
template <class T> std::vector<T*> ByType() {
    return Engine::Object::FindObjectsOfType<T>();
}

// Root by root, the first component of type T in a root's hierarchy; nullptr when none.
template <class T> T* FindComponent(const Engine::Scene& scene) {
    for (Engine::SceneObject* root : scene.GetRootGameObjects())
        if (T* component = root->GetComponentInChildren<T>())
            return component;
    return nullptr;
}

// Appends, root by root, the components of type T in each root's hierarchy; `result` is not cleared.
template <class T> void FindComponents(const Engine::Scene& scene, std::vector<T*>& result) {
    for (Engine::SceneObject* root : scene.GetRootGameObjects()) {
        const std::vector<T*> found = root->GetComponentsInChildren<T>();
        result.insert(result.end(), found.begin(), found.end());
    }
}

} // namespace Assets::Sources::Utils::SceneObjectLookup
