#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units {

// Direction of a change. SuperAttackDecrease subtracts like Decrease; weapons let it past their target filter
// and restart their super-attack tween.
enum class TypeChangeHP : std::int32_t { Decrease = 0, Increase = 1, SuperAttackDecrease = 2 };
HALVO_ENUM(TypeChangeHP, Decrease, Increase, SuperAttackDecrease)

} // namespace Game::Units
