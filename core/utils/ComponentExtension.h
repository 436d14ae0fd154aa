#pragma once

#include "core/utils/SceneObjectExtension.h"

namespace Halvo::Core::ComponentExtension {

// Get-or-add on the component's own object.
template <class T> T* GetOrAddComponent(const Engine::Component& component) {
    return SceneObjectExtension::GetOrAddComponent<T>(component.sceneObject());
}

} // namespace Halvo::Core::ComponentExtension
