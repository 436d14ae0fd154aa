#pragma once

#include "data/models/QuestType.h"
#include "data/models/ResearchType.h"
#include "platform/runtime/DateTime.h"

namespace Metagame::Quests {

class QuestUtils {
public:
    // The quest clock: the game clock's now, in local time.
    static Runtime::DateTime GetDateTimeNow();
    // The research whose modifier scales a quest's target; Unknown keeps the table's target.
    static Laboratory::ResearchType GetResearchTypeByQuestType(MetagameTablesData::Quests::QuestType questType);
};

} // namespace Metagame::Quests
