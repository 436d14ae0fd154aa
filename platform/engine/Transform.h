#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

#include <cstdint>
#include <string_view>

namespace Engine {

// Place of an object in the hierarchy and in space. Every SceneObject has exactly one, as its first component.
// World values compose parent rotation, scale and position down the chain; lossyScale multiplies the local
// scales, which is exact as long as non-uniform scales are not rotated against each other.
class Transform final : public Component {
public:
    Transform* parent() const;
    Transform* root() const;
    // Reparents; the object becomes the last child (or the last root of its scene for a null parent).
    // worldPositionStays keeps world position, rotation and scale; otherwise the local values are kept.
    // Moving under an object of another scene moves the subtree to that scene. Activation follows the new
    // parent (OnEnable/OnDisable as needed). Throws when `parent` is this object or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const; // true for itself too

    int childCount() const;
    Transform* GetChild(int index) const; // throws std::out_of_range
    // Index among the parent's children, or among the scene's roots.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the sibling range
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // A direct child by name, or a path of children "a/b/c"; inactive children count. nullptr when none.
    Transform* Find(std::string_view path) const;

    // Grows whenever this transform or one of its parents moves, turns, scales or is reparented, and only then: a
    // world value worked out at one stamp holds while the stamp stays.
    std::uint64_t worldStamp() const;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        Touch();
    }
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) {
        _localRotation = rotation;
        Touch();
    }
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        Touch();
    }
    Vector3 lossyScale() const;

    // Local point of this transform to world space, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

private:
    friend class SceneObject;
    Transform();
    // A new stamp from one clock for all transforms, so that the largest stamp up a chain changes with any of them.
    void Touch() { _stamp = ++_stampClock; }

    static inline std::uint64_t _stampClock = 0;
    std::uint64_t _stamp = ++_stampClock;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
};

} // namespace Engine
