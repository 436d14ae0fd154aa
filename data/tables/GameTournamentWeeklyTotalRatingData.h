#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::GameTournament {

// The reference rating total of one tournament week, the base of the bots' ratings.
class GameTournamentWeeklyTotalRatingData {
public:
    std::int32_t WeekIndex() const { return _weekIndex; }
    std::int32_t Rating() const { return _rating; }

    HALVO_FIELDS(GameTournamentWeeklyTotalRatingData, HALVO_FIELD(_weekIndex, "_weekIndex"),
                 HALVO_FIELD(_rating, "_rating"))

private:
    std::int32_t _weekIndex = 0;
    std::int32_t _rating = 0;
};

} // namespace Metagame::MetagameTablesData::GameTournament
