#pragma once

#include "core/utils/SceneObjectExtension.h"

namespace CoreUtils::EngineComponentsExtension {

// Get-or-add under the name the culling code uses.
template <class T> T* GetOrAdd(Engine::SceneObject& sceneObject) {
    return Halvo::Core::SceneObjectExtension::GetOrAddComponent<T>(sceneObject);
}

} // namespace CoreUtils::EngineComponentsExtension
