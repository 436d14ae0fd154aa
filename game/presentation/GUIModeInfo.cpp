/*
 * Looks up a goal type's entry by linear scan.
 */
#include "game/presentation/GUIModeInfo.h"

#include <algorithm>

namespace UI::GameElements::GameTournament {

const GUIModeInfo* FindModeInfo(const std::vector<GUIModeInfo>& infos,
                                ::Metagame::MetagameTablesData::GameTournament::GameModeType type) {
    const auto found =
        std::find_if(infos.begin(), infos.end(), [type](const GUIModeInfo& info) { return info.GameModeType == type; });
    // Points into the caller's vector, so it is valid only while that vector keeps its elements in
    // place.
    return found == infos.end() ? nullptr : &*found;
}

} // namespace UI::GameElements::GameTournament
