/*
 * Supplies the slot-based quest selection with the daily table, a one-day period and a report for
 * each completed quest.
 */
#include "metagame/quests/DailyQuestController.h"

#include "data/models/PeriodicalQuestsModel.h"
#include "data/models/QuestUtils.h"
#include "data/statistics/QuestStatistics.h"
#include "data/tables/MetagameData.h"

namespace Metagame::Quests {

DailyQuestController::DailyQuestController(Engine::Component* monoBehaviour,
                                           const MetagameTablesData::MetagameData* metagameData,
                                           Inventory::Inventory* inventory,
                                           UI::Metagame::MetaGameUIController* metagameUIController,
                                           QuestStatistics* questStatistics,
                                           PeriodicalQuestsModel* periodicalQuestsModel,
                                           const GameProgressModel* gameProgressModel,
                                           const StoreStatisticsModel* storeStatisticsModel, Runtime::Random* random)
    : PeriodicalQuestController(monoBehaviour, metagameData, inventory, metagameUIController, questStatistics,
                                periodicalQuestsModel, gameProgressModel, storeStatisticsModel, random) {
    // Init belongs in this constructor because a virtual call made from a base constructor would
    // not reach the daily overrides.
    Init(EntityType::DailyQuest, SectionQuestType::DailyQuest, ItemType::CurrencyDailyQuest,
         EntityType::CurrencyDailyQuest);
}

// The pointers lead into the table itself, so they hold only while that table is neither moved nor
// resized; without tables the list is empty.
PeriodicalQuestController::PeriodicalRows DailyQuestController::GetPeriodicalQuestData() const {
    return _metagameData ? RowPointers<PeriodicalQuestData>(_metagameData->DailyQuestData) : PeriodicalRows{};
}

void DailyQuestController::SetRefreshTime() {
    // Cutting the time off before adding the day keeps the result in the future: Monday 15:20 and
    // Monday 00:00 both give Tuesday 00:00.
    _periodicalQuestsModel->SetRefreshTime(QuestUtils::GetDateTimeNow().Date().AddDays(1));
}

void DailyQuestController::CompleteQuest() {
    // Without statistics the completion is simply not counted.
    if (_questStatistics)
        _questStatistics->IncrementSimpleQuestCounter(MetagameTablesData::Quests::QuestType::CompleteDailyQuest, 1);
}

} // namespace Metagame::Quests
