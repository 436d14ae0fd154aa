#pragma once

#include "data/models/QuestType.h"
#include "data/global/PlayerStatistics.h"

#include <cstdint>

namespace Metagame::Quests {

// The quest statistics hub as the mission counts simple quest events into it. Implemented by the metagame's
// QuestStatistics (subsystem 10, not built yet); the mission controller is handed one, else counts nothing.
class IQuestStatistics {
public:
    virtual ~IQuestStatistics() = default;
    virtual void IncrementSimpleQuestCounter(Metagame::MetagameTablesData::Quests::QuestType questType,
                                             std::int32_t count) = 0;
    // A won mission's record.
    virtual void IncrementMissionCounter(const Game::Statistics::PlayerStatistics& playerStatistics) = 0;
};

} // namespace Metagame::Quests
