#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/VectorJson.h"
#include "platform/physics2d/ColliderShape.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Engine::Physics2D {

class Rigidbody2D;
namespace Detail {
struct ColliderRecord;
class PhysicsWorld;
} // namespace Detail

// Base of the 2D colliders. A collider takes part in the world while it is enabled and its object active; its
// layer is its object's layer. It moves with the nearest enabled Rigidbody2D on its object or an ancestor, and
// is static without one. Geometry, trigger flag, layer and transform changes reach the world at the next step.
//
// Contacts: trigger and collision enter/stay/exit go to the receivers (Collision2D.h) on the collider's object.
// Disabling or destroying a collider, or deactivating its object, sends the exit events of every contact it
// has before OnDisable returns; that is the only way contacts end outside a step, so lists kept by receivers
// stay right.
class Collider2D : public Engine::Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Engine::Vector2 offset() const { return _offset; }
    void SetOffset(Engine::Vector2 offset);

    // Rigidbody2D the collider moves with, or null when static.
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the collider as its transform is now.
    Bounds bounds() const;
    // Point of the collider nearest to `position`; `position` itself when inside.
    Engine::Vector2 ClosestPoint(Engine::Vector2 position) const;
    bool OverlapPoint(Engine::Vector2 point) const;
    // In contact (trigger or solid) with `other` as of the last step.
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(int layerMask = LayerMask::kAllLayers) const;

    // The shape in the transform's space, offset applied.
    virtual ColliderShape LocalShape() const = 0;
    // The shape in world space.
    ColliderShape WorldShape() const;

    // Serialised in scene and template files (see Registration.h); the derived colliders add their own.
    HALVO_FIELDS(Collider2D, HALVO_FIELD(_isTrigger, "isTrigger"), HALVO_FIELD(_offset, "offset"))

protected:
    Collider2D() = default;
    // Called by subclasses when their geometry changed.
    void GeometryChanged() { ++_geometryVersion; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::PhysicsWorld;

    Detail::ColliderRecord* _record = nullptr;
    std::uint64_t _geometryVersion = 0;
    Engine::Vector2 _offset;
    bool _isTrigger = false;
};

} // namespace Engine::Physics2D
