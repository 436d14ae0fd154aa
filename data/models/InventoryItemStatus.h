#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::InventoryItems {

// The four flags of an inventory entry as a bit mask.
enum class InventoryItemStatus : std::int32_t {
    None = 0,
    Removable = 1,
    Equipped = 2,
    Opened = 4,
    Unlock = 8,
};

HALVO_ENUM(InventoryItemStatus, None, Removable, Equipped, Opened, Unlock)

constexpr InventoryItemStatus operator|(InventoryItemStatus a, InventoryItemStatus b) {
    return static_cast<InventoryItemStatus>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr InventoryItemStatus operator&(InventoryItemStatus a, InventoryItemStatus b) {
    return static_cast<InventoryItemStatus>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(InventoryItemStatus status, InventoryItemStatus flag) {
    return (status & flag) == flag;
}

struct InventoryItemStatusExtension {
    // status | add when flag is set, else status unchanged.
    static constexpr InventoryItemStatus AddFlag(InventoryItemStatus status, InventoryItemStatus add, bool flag) {
        return flag ? status | add : status;
    }
};

} // namespace Metagame::MetagameTablesData::InventoryItems
