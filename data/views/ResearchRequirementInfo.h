#pragma once

#include "data/models/Price.h"

#include <utility>

namespace Metagame::MetagameTablesData::InventoryItems {
class ResearchItem;
}

namespace Metagame::Laboratory {

// What the dialog offering to finish the running research shows: its row and the emeralds it costs now.
class ResearchRequirementInfo {
public:
    ResearchRequirementInfo(const MetagameTablesData::InventoryItems::ResearchItem* item, Metagame::Price price)
        : Item(item)
        , Price(std::move(price)) {}

    const MetagameTablesData::InventoryItems::ResearchItem* Item = nullptr;
    Metagame::Price Price;
};

} // namespace Metagame::Laboratory
