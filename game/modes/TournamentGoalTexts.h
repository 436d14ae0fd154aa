#pragma once

#include "game/modes/CreateModeInfo.h"

#include "data/models/GameModeType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Game::GameModes {

// The two texts of a goal's HUD record: the goal row's description with the goal as its argument, and the
// battle's special modifier row's description (none without the row).
struct TournamentGoalTexts {
    // A goal without a row is logged and shows an empty description.
    static TournamentGoalTexts Find(const CreateModeInfo& info,
                                    Metagame::MetagameTablesData::GameTournament::GameModeType type, std::int32_t goal);

    std::string ModeDescription;
    std::optional<std::string> ModifiersDescription;
};

// The mission's ModeParam; 0 without a hand-over record.
std::int32_t TournamentModeParam(const CreateModeInfo& info);

} // namespace Game::GameModes
