#pragma once

#include "data/models/BaseCounterInfo.h"
#include "data/models/QuestType.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Metagame {

class BaseRefreshInfo;

// One quest the player holds: its row, its progress and its two reward flags, plus the run-time hooks that count
// it and push its slot. Only the progress and the flags are saved.
class PeriodicalQuestModel {
public:
    using CounterAction = Runtime::Delegate<void(const BaseCounterInfo&)>;
    using SlotRefresher = Runtime::Delegate<void(const BaseRefreshInfo&)>;
    using Refresher = Runtime::Delegate<void(PeriodicalQuestModel&)>;

    PeriodicalQuestModel() = default;
    // A quest filled from a quest row (any row of the quest tables).
    template <class QuestRow> explicit PeriodicalQuestModel(const QuestRow& row) { Set(row); }

    std::string QuestID;
    // Progress so far; may pass the target, which only the slot caps.
    std::int32_t Count = 0;
    std::int32_t CompleteCount = 0;
    bool CurrencyTaken = false;
    bool Completed = false;
    // A mission id for a MissionIDComplete quest.
    std::string CompleteQuestParametr;
    MetagameTablesData::Quests::QuestType QuestType{};

    // The quest's filter, set by the quest statistics when it registers the quest's counter.
    CounterAction QuestCounterAction;
    // The window slot showing the quest.
    SlotRefresher SlotRefreshAction;
    // Pushes the quest's slot; set by the section showing it.
    Refresher RefreshAction;

    // Starts the quest over from a row: progress 0, nothing taken. The row types sit above the saved models, so
    // any type with the quest row's accessors serves.
    template <class QuestRow> void Set(const QuestRow& row) {
        QuestType = row.GetQuestType();
        QuestID = row.Id();
        Count = 0;
        CompleteCount = row.QuestCompleteCount();
        CompleteQuestParametr = row.CompleteQuestParametr();
        CurrencyTaken = false;
        Completed = false;
    }

    // What the event sources call: the filter when one is set.
    void IncrementQuestCounter(const BaseCounterInfo& info);
    // Adds to the progress, then pushes the slot.
    void AddCount(std::int32_t count);
    void Refresh();

    // The saved values only.
    bool operator==(const PeriodicalQuestModel& other) const;

    HALVO_FIELDS(PeriodicalQuestModel, HALVO_FIELD(QuestID, "QuestID"), HALVO_FIELD(Count, "Count"),
                 HALVO_FIELD(CompleteCount, "CompleteCount"), HALVO_FIELD(CurrencyTaken, "CurrencyTaken"),
                 HALVO_FIELD(Completed, "Completed"), HALVO_FIELD(CompleteQuestParametr, "CompleteQuestParametr"),
                 HALVO_FIELD(QuestType, "QuestType"))
};

} // namespace Metagame
