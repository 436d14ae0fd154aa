#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// The slot of the store window that shows a subscription.
enum class SubscriptionSlotType : std::int32_t {
    Slot1 = 0,
    Slot2 = 1,
};

HALVO_ENUM(SubscriptionSlotType, Slot1, Slot2)

} // namespace Metagame::MetagameTablesData
