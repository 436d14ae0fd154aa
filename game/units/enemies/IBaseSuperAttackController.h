#pragma once

namespace Game::Units::Enemies::SuperAttack {

// An enemy's super attack as its controller drives it. Implemented by the bunny's super-attack controller (on
// the enemy's skeleton) and by the boss.
class IBaseSuperAttackController {
public:
    virtual ~IBaseSuperAttackController() = default;
    // The enemy committed to a super attack.
    virtual void Attack() = 0;
    virtual bool IsSuperAttackActive() = 0;
};

} // namespace Game::Units::Enemies::SuperAttack
