#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::Inventory {

// The change a pre-operation hook runs before.
enum class InventoryOperationType : std::int32_t {
    Add = 0,
    Remove = 1,
    Unlock = 2,
};

HALVO_ENUM(InventoryOperationType, Add, Remove, Unlock)

// Whether a hook call registers or removes the hook.
enum class OperationType : std::int32_t {
    Register = 0,
    Unregister = 1,
};

HALVO_ENUM(OperationType, Register, Unregister)

} // namespace Metagame::Inventory
