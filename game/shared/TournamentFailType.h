#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::GameElements::GameTournament {

// Why a tournament goal can no longer be reached: the goal modes raise it, the tournament fail window shows it.
enum class TournamentFailType : std::int32_t {
    FailHavntResource = 0, // no super attacks left
    FailDaedEnemy = 1,     // no enemies left
};
HALVO_ENUM(TournamentFailType, FailHavntResource, FailDaedEnemy)

} // namespace UI::GameElements::GameTournament
