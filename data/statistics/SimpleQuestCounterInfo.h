#pragma once

#include "data/models/BaseCounterInfo.h"
#include "data/models/QuestType.h"

#include <cstdint>

namespace Metagame {

// A named event raised by some part of the game for the quests of one type (a story-dialog choice, a finished
// daily quest).
class SimpleQuestCounterInfo final : public BaseCounterInfo {
public:
    SimpleQuestCounterInfo(MetagameTablesData::Quests::QuestType questType, std::int32_t count)
        : QuestType(questType)
        , Count(count) {}

    MetagameTablesData::Quests::QuestType QuestType;
    std::int32_t Count;
};

} // namespace Metagame
