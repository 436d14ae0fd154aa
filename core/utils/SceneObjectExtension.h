#pragma once

#include "platform/engine/SceneObject.h"

namespace Halvo::Core::SceneObjectExtension {

// The object's component of type T, or else a new one added to it: the engine's GetOrAddComponent, so nullptr
// when a callback of the new component destroyed it at once.
template <class T> T* GetOrAddComponent(Engine::SceneObject& sceneObject) {
    return sceneObject.GetOrAddComponent<T>();
}

} // namespace Halvo::Core::SceneObjectExtension
