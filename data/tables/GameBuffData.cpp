/*
 * Reads one perk parameter by parsing the whole cell text on each call.
 */
#include "data/tables/GameBuffData.h"

#include "data/tables/IniParser.h"
#include "platform/runtime/NumberParse.h"

#include <optional>

namespace Metagame::MetagameTablesData {

float GameBuffData::GetParam(GameBuffParamType paramType) const {
    const std::string name = Runtime::EnumName(paramType);
    for (const IniPair& pair : IniParser<>::Parse(_param)) {
        if (pair.key != name) {
            continue;
        }
        // An unreadable value doesn't end the search: "Speed:x" followed by "Speed:2" gives 2.
        if (const std::optional<float> value = Runtime::ParseFloat(pair.value, false)) {
            return *value;
        }
    }
    return 0.0f;
}

} // namespace Metagame::MetagameTablesData
