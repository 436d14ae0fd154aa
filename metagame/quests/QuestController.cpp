/*
 * Builds one controller for each quest section whose saved model exists, then passes the focus
 * check, the calendar query and disposal on to them. Any section may be absent, so every forwarded
 * call tests its pointer first. Dispose empties the pointers, after which the same calls do
 * nothing and HasCompletedTask returns false.
 */
#include "metagame/quests/QuestController.h"

#include "data/models/QuestsModel.h"

namespace Metagame::Quests {

namespace {

// Disposes the section while it is still whole, then frees it. The pointer ends up null, so a
// second Dispose finds nothing to do.
template <class Section> void DisposeSection(std::unique_ptr<Section>& section) {
    if (!section)
        return;
    section->Dispose();
    section.reset();
}

} // namespace

// Calendar and story take no store statistics; only the two sections with periodical draws need
// them.
QuestController::QuestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                                 Inventory::Inventory* inventory,
                                 UI::Metagame::MetaGameUIController* metagameUIController,
                                 QuestStatistics* questStatistics, QuestsModel* questsModel,
                                 const GameProgressModel* gameProgressModel,
                                 const StoreStatisticsModel* storeStatisticsModel)
    : _storeStatisticsModel(storeStatisticsModel) {
    // Without a quests model all four sections stay null, and the book answers as an empty one.
    if (!questsModel)
        return;
    if (!_dailyQuestController && questsModel->GetDailyQuestModel())
        _dailyQuestController = std::make_unique<DailyQuestController>(
            monoBehaviour, metagameData, inventory, metagameUIController, questStatistics,
            questsModel->GetDailyQuestModel(), gameProgressModel, storeStatisticsModel);
    if (!_weeklyQuestController && questsModel->GetWeeklyQuestModel())
        _weeklyQuestController = std::make_unique<WeeklyQuestController>(
            monoBehaviour, metagameData, inventory, metagameUIController, questStatistics,
            questsModel->GetWeeklyQuestModel(), gameProgressModel, storeStatisticsModel);
    if (!_calendarQuestController && questsModel->GetCalendarQuestModel())
        _calendarQuestController = std::make_unique<CalendarQuestController>(
            monoBehaviour, metagameData, inventory, metagameUIController, questStatistics,
            questsModel->GetCalendarQuestModel(), gameProgressModel);
    if (!_storyQuestController && questsModel->GetStoryQuestModel())
        _storyQuestController = std::make_unique<StoryQuestController>(
            monoBehaviour, metagameData, inventory, metagameUIController, questStatistics,
            questsModel->GetStoryQuestModel(), gameProgressModel);
}

// Frees the sections still held, story first, since members are destroyed in reverse order of
// declaration. It does not call this class's own Dispose.
QuestController::~QuestController() = default;

// Finished daily, weekly or story quests do not make this true.
bool QuestController::HasCompletedTask() const {
    return _calendarQuestController && _calendarQuestController->HasCompletedTask();
}

// The story section is left out because it has no timer to catch up with.
void QuestController::CheckDateTime() {
    if (_calendarQuestController)
        _calendarQuestController->CheckDateTime();
    if (_dailyQuestController)
        _dailyQuestController->ForceRefresh(false);
    if (_weeklyQuestController)
        _weeklyQuestController->ForceRefresh(false);
}

void QuestController::Dispose() {
    DisposeSection(_dailyQuestController);
    DisposeSection(_weeklyQuestController);
    DisposeSection(_calendarQuestController);
    DisposeSection(_storyQuestController);
}

} // namespace Metagame::Quests
