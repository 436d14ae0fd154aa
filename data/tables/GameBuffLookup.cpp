/*
 * Searches the perk rows from the front and returns a pointer into the caller's vector, valid
 * until that vector reallocates or is destroyed.
 */
#include "data/tables/GameBuffLookup.h"

#include <algorithm>

namespace Metagame::MetagameTablesData {

const GameBuffData* FindGameBuff(const std::vector<GameBuffData>& rows, GameBuffType type) {
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [type](const GameBuffData& buff) { return buff.GetGameBuffType() == type; });
    return row == rows.end() ? nullptr : &*row;
}

} // namespace Metagame::MetagameTablesData
