#pragma once

#include "data/models/BaseCounterInfo.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/ItemType.h"

#include <cstdint>

namespace Metagame {

// An inventory operation about to change an item amount: the item's catalogue type, the amount and why.
class IncrementCounterInfo final : public BaseCounterInfo {
public:
    IncrementCounterInfo(Metagame::MetagameTablesData::ItemType itemType, std::int32_t count,
                         Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason)
        : ItemType(itemType)
        , Count(count)
        , Reason(reason) {}

    Metagame::MetagameTablesData::ItemType ItemType;
    std::int32_t Count;
    Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason Reason;
};

} // namespace Metagame
