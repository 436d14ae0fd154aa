#pragma once

#include "data/models/Price.h"

namespace Metagame::MetagameTablesData::InventoryItems {

// Rows of items that are made for a price (bombs and potions).
class ICreatableItem {
public:
    virtual ~ICreatableItem() = default;

    virtual Metagame::Price GetPrice() const = 0;
};

} // namespace Metagame::MetagameTablesData::InventoryItems
