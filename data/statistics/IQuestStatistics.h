#pragma once

#include "data/global/PlayerStatistics.h"
#include "data/models/QuestType.h"

#include <cstdint>

namespace Metagame::Quests {

// What the battle counts into the quest statistics hub: simple quest events and the won mission's record. The
// root's QuestStatistics implements it; the battle's tests hand in their own.
class IQuestStatistics {
public:
    virtual ~IQuestStatistics() = default;
    virtual void IncrementSimpleQuestCounter(Metagame::MetagameTablesData::Quests::QuestType questType,
                                             std::int32_t count) = 0;
    // A won mission's record.
    virtual void IncrementMissionCounter(const Game::Statistics::PlayerStatistics& playerStatistics) = 0;
};

} // namespace Metagame::Quests
