#pragma once

#include "platform/engine/Vector.h"

#include <vector>

namespace Engine::Physics2D {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Engine::Vector2 point;
    // Unit normal pointing from `Collision2D::collider` (the other object) to the receiving collider.
    Engine::Vector2 normal;
};

// What a collision callback receives; valid only during the call. Seen from the receiving object: `collider`
// is the other object's collider and `otherCollider` the receiver's own.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;      // attached to `collider`, or null
    Rigidbody2D* otherRigidbody = nullptr; // attached to `otherCollider`, or null
    // Velocity of the receiver's body relative to the other body; on enter, as the bodies met (before the
    // step resolved the contact). Zero on exit.
    Engine::Vector2 relativeVelocity;
    // Empty on exit.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

// Implemented by components that want trigger contacts of the colliders on their own object. Every such
// component of the object is called, enabled or not; `other` is the collider of the other object.
class ITriggerReceiver2D {
public:
    virtual ~ITriggerReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

// Same for solid contacts.
class ICollisionReceiver2D {
public:
    virtual ~ICollisionReceiver2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

} // namespace Engine::Physics2D
