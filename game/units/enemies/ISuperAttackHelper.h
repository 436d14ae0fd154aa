#pragma once

#include "platform/physics2d/Collider2D.h"

namespace Game::Units::Enemies::SuperAttack {

// What a super attack reads of the enemy that runs it. Implemented by EnemyController.
class ISuperAttackHelper {
public:
    virtual ~ISuperAttackHelper() = default;
    // The body collider of the current target's physics, or none without a target.
    virtual Engine::Physics2D::Collider2D* GetTargetCollider() = 0;
};

} // namespace Game::Units::Enemies::SuperAttack
