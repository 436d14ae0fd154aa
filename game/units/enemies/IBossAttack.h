#pragma once

#include "game/units/enemies/EnemyAnimationEventType.h"
#include "game/units/enemies/EntBossAnimationState.h"

namespace Game::Units::Enemies::BossAttack {

// One attack behaviour of a boss, driven only by the phase events the boss forwards from its animator.
// Implemented by the melee and trap attacks.
class IBossAttack {
public:
    virtual ~IBossAttack() = default;

    // Once, when the boss starts.
    virtual void Init() = 0;
    // A phase event of the boss's animation state `animationState`.
    virtual void Apply(EntBoss::AnimationState animationState, SuperAttack::EnemyAnimationEventType eventType) = 0;
};

} // namespace Game::Units::Enemies::BossAttack
