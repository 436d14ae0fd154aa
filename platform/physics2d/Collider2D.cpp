/*
 * Joins a collider to the physics world on enable, takes it out on disable, and answers queries
 * about it. Geometry queries rebuild the world shape from the current transform, while the
 * touching queries read the pairs held by the contact tracker, so the two can disagree between
 * steps.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Engine::Physics2D {

using Detail::PhysicsWorld;

Collider2D::~Collider2D() {
    // Get must not be reached once the world is gone, as can happen when objects are destroyed
    // late.
    if (!PhysicsWorld::Alive())
        return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Passes false, unlike OnDisable: the derived part is already destroyed, so LocalShape can no
    // longer be called on this object.
    world.RemoveCollider(*this, false);
    world.ForgetPairs(GetInstanceID());
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().RemoveCollider(*this, true);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == _isTrigger)
        return;
    _isTrigger = trigger;
    GeometryChanged();
}

void Collider2D::SetOffset(Engine::Vector2 offset) {
    _offset = offset;
    GeometryChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return PhysicsWorld::Get().AttachedRigidbody(sceneObject());
}

ColliderShape Collider2D::WorldShape() const {
    Engine::Vector3 position = transform().position();
    Engine::Vector3 scale = transform().lossyScale();
    // Only the rotation about z and the x and y scale take part.
    return LocalShape().Mapped({position.x, position.y}, transform().eulerAngles().z, {scale.x, scale.y});
}

Bounds Collider2D::bounds() const {
    Engine::Vector2 min, max;
    WorldShape().GetExtent(min, max);
    Engine::Vector2 center = (min + max) * 0.5f;
    Engine::Vector2 size = max - min;
    return Bounds({center.x, center.y, transform().position().z}, {size.x, size.y, 0.0f});
}

Engine::Vector2 Collider2D::ClosestPoint(Engine::Vector2 position) const {
    return WorldShape().ClosestPoint(position);
}

bool Collider2D::OverlapPoint(Engine::Vector2 point) const {
    return WorldShape().Contains(point);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return PhysicsWorld::Get().contacts().Touching(GetInstanceID(), other.GetInstanceID());
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
    for (Collider2D* other : PhysicsWorld::Get().contacts().TouchingOf(GetInstanceID()))
        if (LayerMask::Contains(layerMask, other->sceneObject().layer()))
            return true;
    return false;
}

} // namespace Engine::Physics2D
