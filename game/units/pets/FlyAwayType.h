#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Units::Pets {

// How a pet leaves once its owner is dead: straight up, or up and forward.
enum class FlyAwayType : std::int32_t { Up = 0, ForwardUp = 1 };
HALVO_ENUM(FlyAwayType, Up, ForwardUp)

} // namespace Game::Units::Pets
