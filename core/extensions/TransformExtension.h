#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

#include <array>
#include <concepts>
#include <string_view>
#include <vector>

// Small operations on transforms. Main thread only.
namespace Halvo::Core::TransformExtension {

// World position with the named coordinates replaced.
void SetX(Engine::Transform& transform, float x);
void SetY(Engine::Transform& transform, float y);
void SetZ(Engine::Transform& transform, float z);
void SetXY(Engine::Transform& transform, float x, float y);
// Local position with the coordinate replaced.
void SetLocalX(Engine::Transform& transform, float x);
void SetLocalY(Engine::Transform& transform, float y);
void SetLocalZ(Engine::Transform& transform, float z);
// Local position zero, local scale one, local rotation identity.
void LocalIdentity(Engine::Transform& transform);

// The world direction of the transform's +z axis (where a camera on it looks); the engine has no such property.
Engine::Vector3 Forward(const Engine::Transform& transform);

// Destroys every child's object, last child first: deferred to the end of the frame while the game plays,
// immediately otherwise.
void DestroyAllChildren(Engine::Transform& transform);
// Clears `result` and appends the direct children in order.
void GetChilds(const Engine::Transform& transform, std::vector<Engine::Transform*>& result);
// Breadth first from aParent itself: the shallowest transform whose object is named exactly aName, or nullptr.
// Inactive objects count.
Engine::Transform* FindDeepChild(Engine::Transform& aParent, std::string_view aName);

// The components of type T on the direct children only, in the engine's in-children lookup order (which skips
// inactive objects).
template <class T> std::vector<T*> GetChildComponents(const Engine::Transform& transform) {
    std::vector<T*> result;
    for (T* component : transform.GetComponentsInChildren<T>())
        if (component->transform().parent() == &transform)
            result.push_back(component);
    return result;
}

// The world box of a UI rectangle: anything with GetWorldCorners() giving four world corners, as RectTransform does.
template <class RectTransformLike>
requires requires(const RectTransformLike& rect) {
    { rect.GetWorldCorners() } -> std::convertible_to<std::array<Engine::Vector3, 4>>;
}
Engine::Bounds GetWorldBounds(const RectTransformLike& rectTransform) {
    const std::array<Engine::Vector3, 4> corners = rectTransform.GetWorldCorners();
    Engine::Bounds bounds(corners[0], Engine::Vector3::zero());
    for (std::size_t i = 1; i < corners.size(); ++i)
        bounds.Encapsulate(corners[i]);
    return bounds;
}

} // namespace Halvo::Core::TransformExtension
