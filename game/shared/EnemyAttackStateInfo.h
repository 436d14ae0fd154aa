#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units::Enemies {

enum class EnemyAttackState : std::int32_t { Default = 0, SuperAttack = 1 };
HALVO_ENUM(EnemyAttackState, Default, SuperAttack)

// Which attack an enemy is winding up, as its HUD widget shows it. The enemy keeps one record and sends it again
// on every change.
class EnemyAttackStateInfo {
public:
    explicit EnemyAttackStateInfo(EnemyAttackState state = EnemyAttackState::Default)
        : State(state) {}

    EnemyAttackState State;
};

} // namespace Game::Units::Enemies
