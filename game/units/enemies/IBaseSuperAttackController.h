#pragma once

#include "game/units/enemies/EnemyAnimationEventType.h"

namespace Game::Units::Enemies::SuperAttack {

// An enemy's super attack as its controller drives it. Implemented by the bunny's super-attack controller (on
// the enemy's skeleton) and by the boss.
class IBaseSuperAttackController {
public:
    virtual ~IBaseSuperAttackController() = default;
    // The enemy committed to a super attack.
    virtual void Attack() = 0;
    // A phase event from the animator's state senders.
    virtual void ApplyEvent(EnemyAnimationEventType eventType) = 0;
    virtual bool IsSuperAttackActive() = 0;
};

} // namespace Game::Units::Enemies::SuperAttack
