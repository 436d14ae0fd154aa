#pragma once

#include "data/tables/BaseQuestData.h"
#include "data/tables/ButtonWayType.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Quests {

class StoryQuestData : public BaseQuestData {
public:
    ButtonWayType ButtonWay() const { return _buttonWay; }
    // Finished story missions needed before the quest is offered.
    std::int32_t MissionRequirements() const { return _missionRequirements; }

    HALVO_FIELDS_DERIVED(StoryQuestData, BaseQuestData, HALVO_FIELD(_buttonWay, "_buttonWay"),
                         HALVO_FIELD(_missionRequirements, "_missionRequirements"))

private:
    ButtonWayType _buttonWay = ButtonWayType::ToTown;
    std::int32_t _missionRequirements = 0;
};

// Calendar quests are never scaled by research: start-up hands them no research model.
class CalendarQuestData : public BaseQuestData {
public:
    HALVO_FIELDS_DERIVED(CalendarQuestData, BaseQuestData)
};

} // namespace Metagame::MetagameTablesData::Quests
