/*
 * Five kinds of quest section with fixed numbers from 0 to 4, repeated by name in the HALVO_ENUM
 * list.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Quests {

enum class SectionQuestType : std::int32_t {
    DailyQuest = 0,
    WeeklyQuest = 1,
    MissionQuest = 2,
    CalendarQuest = 3,
    StoryQuest = 4,
};

HALVO_ENUM(SectionQuestType, DailyQuest, WeeklyQuest, MissionQuest, CalendarQuest, StoryQuest)

} // namespace Metagame::MetagameTablesData::Quests
