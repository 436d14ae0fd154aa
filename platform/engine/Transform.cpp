/*
 * Stores only local values and works out world values on demand by walking up the parent chain, so
 * moving a parent needs no update of its children. The tree itself is held by the SceneObjects,
 * through which a transform finds its relatives. World setters convert into the parent's space,
 * store the local value and call Touch(), which renews the stamp that worldStamp() reads.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/Lifecycle.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// Division that maps a zero scale to zero instead of infinity.
Vector3 Unscale(Vector3 v, Vector3 scale) {
    // (6, 5, 1) over (2, 0, 1) gives (3, 0, 1). An infinity could turn into NaN in a later
    // rotation.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

} // namespace

Transform::Transform() {
    _callbacks = false;
}

Transform* Transform::parent() const {
    SceneObject* parent = sceneObject()._parent;
    return parent ? &parent->transform() : nullptr;
}

std::uint64_t Transform::worldStamp() const {
    // With stamps 7 here and 4 in the parent the result is 7; moving the parent draws a number
    // above both from the shared clock, so the result grows.
    std::uint64_t stamp = _stamp;
    for (const Transform* t = parent(); t; t = t->parent())
        stamp = std::max(stamp, t->_stamp);
    return stamp;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent())
        t = p;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject& self = sceneObject();
    SceneObject* newParent = parent ? &parent->sceneObject() : nullptr;
    // With the parent unchanged the object also keeps its sibling index instead of becoming the
    // last child.
    if (newParent == self._parent)
        return;
    // Tested before anything changes, so a throw leaves the hierarchy as it was. A cycle would
    // make the upward walks endless.
    if (parent && parent->IsChildOf(*this))
        throw std::logic_error("Transform::SetParent: '" + self.name() +
                               "' can't be parented to itself or to one of its descendants");
    // Read while the old parent is still linked; after Place these calls would walk the new chain.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    Detail::SceneState* scene = newParent ? newParent->_scene : self._scene;
    SceneObject::Place(self.Detach(), newParent, scene);

    // A new parent changes the world values even when the local ones stay. The fresh stamp also
    // exceeds those of the new chain, so worldStamp() can't fall when the old parent had the
    // larger one.
    Touch();
    if (worldPositionStays) {
        // Each line undoes the new parent's share: a world angle of 90 degrees about z under a
        // parent at 30 leaves 60. On an axis where the parent's scale is 0, world scale and
        // position can't be kept and the local value becomes 0.
        _localRotation = parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation;
        _localScale = parent ? Unscale(worldScale, parent->lossyScale()) : worldScale;
        _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    }
    // Comes last so that OnEnable and OnDisable see the finished placement.
    Detail::Lifecycle::RefreshSubtree(self);
}

int Transform::childCount() const {
    return static_cast<int>(sceneObject()._children.size());
}

Transform* Transform::GetChild(int index) const {
    auto& children = sceneObject()._children;
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw std::out_of_range("Transform::GetChild: index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(static_cast<int>(children.size()) - 1) + "; check childCount()");
    return &children[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    return sceneObject().WithSiblings([&](auto& siblings) {
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == &sceneObject())
                return static_cast<int>(i);
        return 0;
    });
}

void Transform::SetSiblingIndex(int index) {
    auto from = static_cast<std::ptrdiff_t>(GetSiblingIndex());
    sceneObject().WithSiblings([&](auto& siblings) {
        auto to = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(siblings.size()) - 1));
        // Rotating just the span between the two places keeps the others in order: moving a from 0
        // to 2 in [a, b, c, d] gives [b, c, a, d].
        if (from < to)
            std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
        else if (to < from)
            std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    });
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(sceneObject().WithSiblings([](auto& siblings) { return static_cast<int>(siblings.size()); }) - 1);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b/" finds the same child as "a/b".
        if (part.empty())
            continue;
        const Transform* next = nullptr;
        // The first child with the name wins and the search never backtracks: if that one lacks
        // the next part, a later sibling of the same name is not tried.
        for (auto& child : current->sceneObject()._children) {
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    // An empty path, or one made of slashes alone, never leaves this transform and counts as not
    // found.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, turn, then shift at each level. With scale 2, 90 degrees about z and position (5, 0,
    // 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and (5, 2, 0).
    for (const Transform* t = this; t; t = t->parent())
        point = t->_localRotation * Vector3::Scale(t->_localScale, point) + t->_localPosition;
    return point;
}

// Root first, down to this one; recursion rather than a collected chain, so the per-frame callers (scroll views,
// layout) do not allocate.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    if (const Transform* p = parent())
        point = p->InverseTransformPoint(point);
    // The steps of TransformPoint in reverse: shift back, turn back, then unscale.
    return Unscale(Quaternion::Inverse(_localRotation) * (point - _localPosition), _localScale);
}

Vector3 Transform::position() const {
    Transform* p = parent();
    // The local position is already in the parent's space, so this transform's own scale and
    // rotation must not touch it.
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    Transform* p = parent();
    _localPosition = p ? p->InverseTransformPoint(position) : position;
    Touch();
}

Quaternion Transform::rotation() const {
    Quaternion q = _localRotation;
    // A parent's turn applies after the child's, so it multiplies on the left.
    for (const Transform* t = parent(); t; t = t->parent())
        q = t->_localRotation * q;
    return q;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* p = parent();
    _localRotation = p ? Quaternion::Inverse(p->rotation()) * rotation : rotation;
    Touch();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* t = parent(); t; t = t->parent())
        s = Vector3::Scale(t->_localScale, s);
    return s;
}

} // namespace Engine
