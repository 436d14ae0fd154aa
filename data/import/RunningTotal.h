#pragma once

#include "data/tables/EquipmentItem.h"
#include "data/tables/LaboratoryItem.h"

#include <cstdint>
#include <string_view>

namespace Metagame::MetagameTablesData::Import {

// A running total that the start-up linking keeps over a table's rows (InitUtils: the cards an item's levels take
// before each row). The import refuses the row that takes one past the 32-bit range the tables count in. Rows of
// other types keep none.
template <class Row> struct RunningTotal { static constexpr bool Kept = false; };

// One total per card currency over the whole table.
template <> struct RunningTotal<InventoryItems::LaboratoryItem> {
    static constexpr bool Kept = true;
    static constexpr std::string_view Column = "_amountCards";
    static std::int64_t Key(const InventoryItems::LaboratoryItem& row) {
        return static_cast<std::int64_t>(row.CardItemType());
    }
    static std::int32_t Amount(const InventoryItems::LaboratoryItem& row) { return row.AmountCards(); }
};

// One total over each slot list, which one sheet fills.
template <> struct RunningTotal<InventoryItems::EquipmentItem> {
    static constexpr bool Kept = true;
    static constexpr std::string_view Column = "_amountCards";
    static std::int64_t Key(const InventoryItems::EquipmentItem&) { return 0; }
    static std::int32_t Amount(const InventoryItems::EquipmentItem& row) { return row.AmountCards(); }
};

} // namespace Metagame::MetagameTablesData::Import
