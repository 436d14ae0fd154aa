#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units::Enemies {

// The kinds of attack an enemy reports to its ticket helper; only the bunny family's are counted.
enum class EnemyAttackType : std::int32_t { CummonAttack = 0, BunnyCommonAttack = 1, BunnySuperAttack = 2 };
HALVO_ENUM(EnemyAttackType, CummonAttack, BunnyCommonAttack, BunnySuperAttack)

} // namespace Game::Units::Enemies
