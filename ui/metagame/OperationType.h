/*
 * Tells the receiver of an entity refresher whether to add it or drop it.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Metagame {

enum class OperationType : std::int32_t {
    Register = 0,
    Unregister = 1,
};

HALVO_ENUM(OperationType, Register, Unregister)

} // namespace UI::Metagame
