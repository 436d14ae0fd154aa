/*
 * Helpers that move transforms, read their direction and walk their children. The coordinate
 * setters read the whole position, swap the named parts through VectorExtension and write it back,
 * in world or in local space. The child helpers work through childCount and GetChild.
 */
#include "core/extensions/TransformExtension.h"

#include "core/utils/VectorExtension.h"
#include "platform/engine/Application.h"

#include <deque>

namespace Halvo::Core::TransformExtension {

using Engine::Transform;

void SetX(Transform& transform, float x) {
    transform.SetPosition(VectorExtension::WithX(transform.position(), x));
}
void SetY(Transform& transform, float y) {
    transform.SetPosition(VectorExtension::WithY(transform.position(), y));
}
void SetZ(Transform& transform, float z) {
    transform.SetPosition(VectorExtension::WithZ(transform.position(), z));
}
void SetXY(Transform& transform, float x, float y) {
    transform.SetPosition(VectorExtension::WithXY(transform.position(), x, y));
}
// This and the next two work relative to the parent, so the same number can mean another world
// place than in SetX, SetY and SetZ.
void SetLocalX(Transform& transform, float x) {
    transform.SetLocalPosition(VectorExtension::WithX(transform.localPosition(), x));
}
void SetLocalY(Transform& transform, float y) {
    transform.SetLocalPosition(VectorExtension::WithY(transform.localPosition(), y));
}
void SetLocalZ(Transform& transform, float z) {
    transform.SetLocalPosition(VectorExtension::WithZ(transform.localPosition(), z));
}

void LocalIdentity(Transform& transform) {
    transform.SetLocalPosition(Engine::Vector3::zero());
    transform.SetLocalScale(Engine::Vector3::one());
    transform.SetLocalRotation(Engine::Quaternion::identity());
}

// Rotating the unit z vector keeps its length at 1 for a unit rotation; scale and position don't
// enter.
Engine::Vector3 Forward(const Transform& transform) {
    return transform.rotation() * Engine::Vector3(0.0f, 0.0f, 1.0f);
}

void DestroyAllChildren(Transform& transform) {
    const bool playing = Engine::Application::isPlaying();
    // DestroyImmediate takes the child out at once and later children move down one index.
    // Counting down keeps the indexes still to be visited valid; counting up would skip children.
    for (int i = transform.childCount() - 1; i >= 0; --i) {
        Engine::SceneObject* child = &transform.GetChild(i)->sceneObject();
        if (playing)
            Engine::Object::Destroy(child);
        else
            Engine::Object::DestroyImmediate(child);
    }
}

void GetChilds(const Transform& transform, std::vector<Transform*>& result) {
    // Clearing first lets a caller reuse one vector for several calls without old entries staying
    // in it.
    result.clear();
    for (int i = 0; i < transform.childCount(); ++i)
        result.push_back(transform.GetChild(i));
}

// The queue is first in, first out: for children A and B, where A holds C, the order is aParent,
// A, B, C. A match at B therefore wins over one inside A, and among equals in depth the earlier
// one wins.
Transform* FindDeepChild(Transform& aParent, std::string_view aName) {
    std::deque<Transform*> queue{&aParent};
    while (!queue.empty()) {
        Transform* current = queue.front();
        queue.pop_front();
        if (current->name() == aName)
            return current;
        for (int i = 0; i < current->childCount(); ++i)
            queue.push_back(current->GetChild(i));
    }
    return nullptr;
}

} // namespace Halvo::Core::TransformExtension
