/*
 * Hands counter events to a quest's bound filter and pushes its slot after a progress change.
 * Either hook may be unset; AddCount then still counts.
 */
#include "data/models/PeriodicalQuestModel.h"

namespace Metagame {

void PeriodicalQuestModel::IncrementQuestCounter(const BaseCounterInfo& info) {
    if (QuestCounterAction) {
        QuestCounterAction(info);
    }
}

void PeriodicalQuestModel::AddCount(std::int32_t count) {
    Count += count;
    // Runs after the sum, so that the hook sees the new progress.
    Refresh();
}

void PeriodicalQuestModel::Refresh() {
    if (RefreshAction) {
        RefreshAction(*this);
    }
}

bool PeriodicalQuestModel::operator==(const PeriodicalQuestModel& other) const {
    return QuestID == other.QuestID && Count == other.Count && CompleteCount == other.CompleteCount &&
           CurrencyTaken == other.CurrencyTaken && Completed == other.Completed &&
           CompleteQuestParametr == other.CompleteQuestParametr && QuestType == other.QuestType;
}

} // namespace Metagame
