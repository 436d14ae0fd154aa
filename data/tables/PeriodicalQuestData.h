#pragma once

#include "data/tables/BaseQuestData.h"
#include "data/tables/ButtonWayType.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Quests {

// A daily or weekly quest: the slot it can fill, its category (one quest per category at a time) and when it may
// first be offered.
class PeriodicalQuestData : public BaseQuestData {
public:
    std::int32_t Category() const { return _category; }
    // 1-based.
    std::int32_t Slot() const { return _slot; }
    void SetSlot(std::int32_t value) { _slot = value; }
    ButtonWayType ButtonWay() const { return _buttonWay; }
    // Finished story missions needed before the quest is offered.
    std::int32_t MissionRequirements() const { return _missionRequirements; }
    // 1 marks a quest of the section's first filling.
    std::int32_t StartQuest() const { return _startQuest; }

    HALVO_FIELDS_DERIVED(PeriodicalQuestData, BaseQuestData, HALVO_FIELD(_category, "_category"),
                         HALVO_FIELD(_slot, "_slot"), HALVO_FIELD(_buttonWay, "_buttonWay"),
                         HALVO_FIELD(_missionRequirements, "_missionRequirements"),
                         HALVO_FIELD(_startQuest, "_startQuest"))

private:
    std::int32_t _category = 0;
    std::int32_t _slot = 0;
    ButtonWayType _buttonWay = ButtonWayType::ToTown;
    std::int32_t _missionRequirements = 0;
    std::int32_t _startQuest = 0;
};

class DailyQuestData : public PeriodicalQuestData {
public:
    HALVO_FIELDS_DERIVED(DailyQuestData, PeriodicalQuestData)
};

class WeeklyQuestData : public PeriodicalQuestData {
public:
    HALVO_FIELDS_DERIVED(WeeklyQuestData, PeriodicalQuestData)
};

} // namespace Metagame::MetagameTablesData::Quests
