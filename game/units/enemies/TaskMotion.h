#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Game::Units::Enemies::Behaviors {

// What the enemies' tree tasks share about sides and motion. "canMove" is written by the enemy each frame:
// bit 1 set when its left side is free, bit 2 when its right side is.
inline bool IsLeftFree(int canMove) {
    return (canMove & 1) != 0;
}
inline bool IsRightFree(int canMove) {
    return (canMove & 2) != 0;
}

// The target's position minus the owner's.
inline Engine::Vector3 OffsetTo(const Engine::Transform& target, const Engine::Transform& owner) {
    return target.position() - owner.position();
}

// Whether a target `dx` away along x is on the side the owner faces ("flip" true: facing right).
inline bool IsInFront(float dx, bool flip) {
    return (dx < 0.0f && !flip) || (dx >= 0.0f && flip);
}

inline void Stop(Engine::Physics2D::Rigidbody2D& body) {
    body.SetVelocity(Engine::Vector2(0.0f, 0.0f));
}
// Along x only: toward +x when `right`, else toward -x.
inline void MoveSideways(Engine::Physics2D::Rigidbody2D& body, bool right, float speed) {
    body.SetVelocity(Engine::Vector2(right ? speed : -speed, 0.0f));
}

} // namespace Game::Units::Enemies::Behaviors
