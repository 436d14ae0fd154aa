/*
 * Compares the game clock with the two dates kept in the calendar model and either restarts the
 * section, adds a day to its quests or leaves them alone. CheckDateTime makes that choice, and
 * both outcomes that change anything end in CountingQuests, so a restarted calendar already stands
 * at day one. The section's quests and dates live in the model, which Dispose lets go of first.
 */
#include "metagame/quests/CalendarQuestController.h"

#include "data/models/CalendarQuestsModel.h"
#include "data/models/QuestUtils.h"
#include "data/tables/MetagameData.h"
#include "platform/runtime/TimeSpan.h"

#include <algorithm>

namespace Metagame::Quests {

CalendarQuestController::CalendarQuestController(Engine::Component* monoBehaviour,
                                                 const MetagameTablesData::MetagameData* metagameData,
                                                 Inventory::Inventory* inventory,
                                                 UI::Metagame::MetaGameUIController* metagameUIController,
                                                 QuestStatistics* questStatistics, CalendarQuestsModel* questsModel,
                                                 const GameProgressModel* gameProgressModel)
    : BaseQuestController(monoBehaviour, metagameData, inventory, metagameUIController, questStatistics, questsModel,
                          gameProgressModel)
    , _questsModel(questsModel) {
    // The base constructor has finished by now, so virtual calls made from here on reach this
    // class's overrides.
    CheckDateTime();
    Init(EntityType::CalendarQuest, SectionQuestType::CalendarQuest, ItemType::CurrencyCalendarQuest,
         EntityType::CurrencyCalendarQuest);
}

// The stored check date is a midnight, so the span grows by calendar day: after a check on Monday,
// Tuesday 01:00 gives 1 day 1 hour and counts, while Wednesday 00:00 gives 2 days and restarts. A
// second opening on Monday gives 0 days and does nothing.
void CalendarQuestController::CheckDateTime() {
    if (!_questsModel)
        return;
    const Runtime::DateTime now = QuestUtils::GetDateTimeNow();
    const Runtime::TimeSpan sinceCheck = now - _questsModel->LastCheckDateTime();
    const Runtime::TimeSpan sinceRefresh = now - _questsModel->RefreshTime();
    // Whole days truncate; a clock set back gives negative spans, which neither count nor restart.
    if (sinceCheck.Days() > 1 || sinceRefresh.TotalDays() >= 0.0)
        ForceRefresh(true);
    else if (sinceCheck.Days() == 1)
        CountingQuests();
}

void CalendarQuestController::CountingQuests() {
    if (!_questsModel)
        return;
    // Dropping the time of day makes a late check followed by an early one the next morning still
    // differ by a whole day.
    _questsModel->SetLastCheckDateTime(QuestUtils::GetDateTimeNow().Date());
    // A copy: a slot's refresh may change the section.
    const PeriodicalQuestsModel::QuestList quests = _questsModel->BaseQuests;
    for (const auto& quest : quests)
        quest->AddCount(1);
}

bool CalendarQuestController::HasCompletedTask() const {
    if (!_questsModel)
        return false;
    const auto& quests = _questsModel->BaseQuests;
    return std::any_of(quests.begin(), quests.end(),
                       [](const auto& quest) { return quest->Count >= quest->CompleteCount && !quest->Completed; });
}

// Counting comes after the base refresh so that the day goes to the quests the refresh leaves in
// the section.
void CalendarQuestController::ForceRefresh(bool force) {
    BaseQuestController::ForceRefresh(force);
    if (!_questsModel)
        return;
    _questsModel->SetLastCheckDateTime(Runtime::DateTime());
    CountingQuests();
}

void CalendarQuestController::Dispose() {
    _questsModel = nullptr;
    BaseQuestController::Dispose();
}

BaseQuestController::Rows CalendarQuestController::GetBaseQuestData() const {
    return _metagameData ? RowPointers<BaseQuestData>(_metagameData->CalendarQuestData) : Rows{};
}

BaseQuestController::Rows CalendarQuestController::GetQuestsPool(bool) {
    return GetBaseQuestData();
}

void CalendarQuestController::RestartRefreshTimer() {
    // An empty calendar's period ends today: a timer would regenerate it every frame.
    if (!_questsModel || _questsModel->BaseQuests.empty())
        return;
    RestartTimerRoutine();
}

// Reads the number of quests held, so the section must be filled before this is called. With 7
// quests set on a Monday, the period ends at 00:00 the next Monday.
void CalendarQuestController::SetRefreshTime() {
    const Runtime::DateTime today = QuestUtils::GetDateTimeNow().Date();
    _questsModel->SetLastCheckDateTime(today);
    _questsModel->SetRefreshTime(today.AddDays(static_cast<double>(_questsModel->BaseQuests.size())));
}

} // namespace Metagame::Quests
