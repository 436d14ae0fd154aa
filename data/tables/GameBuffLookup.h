#pragma once

#include "data/tables/GameBuffData.h"

#include <vector>

namespace Metagame::MetagameTablesData {

// The first perk row of that type; nullptr when the table has none.
const GameBuffData* FindGameBuff(const std::vector<GameBuffData>& rows, GameBuffType type);

} // namespace Metagame::MetagameTablesData
