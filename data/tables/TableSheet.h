#pragma once

#include "data/tables/TableType.h"

#include <span>
#include <string_view>

namespace Metagame::MetagameTablesData {

// Which table a sheet fills: `target` is the path of the table from the asset's field, by stored names, with
// element indexes where a field holds several tables ("EquipingItems[1].Equips[0].Items").
struct TableSheet {
    TableType tableType;
    std::string_view target;
};

// The sheets of MetagameData. HeroLevels, ViralityDrops and Unknown fill nothing and are not listed.
std::span<const TableSheet> MetagameDataSheets();

} // namespace Metagame::MetagameTablesData
