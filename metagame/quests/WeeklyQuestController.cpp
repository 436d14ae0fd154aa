/*
 * Supplies the weekly rows and the weekly deadline to the shared periodical logic, which does the
 * drawing and re-rolling. The deadline is the coming Monday at midnight, counted from the current
 * local day.
 */
#include "metagame/quests/WeeklyQuestController.h"

#include "data/models/PeriodicalQuestsModel.h"
#include "data/models/QuestUtils.h"
#include "data/tables/MetagameData.h"

namespace Metagame::Quests {

WeeklyQuestController::WeeklyQuestController(Engine::Component* monoBehaviour,
                                             const MetagameTablesData::MetagameData* metagameData,
                                             Inventory::Inventory* inventory,
                                             UI::Metagame::MetaGameUIController* metagameUIController,
                                             QuestStatistics* questStatistics,
                                             PeriodicalQuestsModel* periodicalQuestsModel,
                                             const GameProgressModel* gameProgressModel,
                                             const StoreStatisticsModel* storeStatisticsModel, Runtime::Random* random)
    : PeriodicalQuestController(monoBehaviour, metagameData, inventory, metagameUIController, questStatistics,
                                periodicalQuestsModel, gameProgressModel, storeStatisticsModel, random) {
    // Called from this constructor's body so that the weekly overrides are already in effect when
    // Init needs rows or a refresh time.
    Init(EntityType::WeeklyQuest, SectionQuestType::WeeklyQuest, ItemType::CurrencyWeeklyQuest,
         EntityType::CurrencyWeeklyQuest);
}

// Without table data the list is empty, so no slot finds a candidate.
PeriodicalQuestController::PeriodicalRows WeeklyQuestController::GetPeriodicalQuestData() const {
    return _metagameData ? RowPointers<PeriodicalQuestData>(_metagameData->WeeklyQuestData) : PeriodicalRows{};
}

void WeeklyQuestController::SetRefreshTime() {
    // Dropping the time of day makes the result fall on midnight whatever the hour of the call.
    const Runtime::DateTime today = QuestUtils::GetDateTimeNow().Date();
    // Monday is 1 … Saturday 6; on a Monday the next one is a week ahead.
    const int weekday = static_cast<int>(today.DayOfWeek());
    // Sunday needs its own case: as day 0 the formula would give 8 and skip a Monday. Wednesday is
    // 3, so 8 - 3 = 5 days; Saturday gives 2 and Monday 7.
    const int days = today.DayOfWeek() == Runtime::DayOfWeek::Sunday ? 1 : 8 - weekday;
    _periodicalQuestsModel->SetRefreshTime(today.AddDays(days));
}

} // namespace Metagame::Quests
