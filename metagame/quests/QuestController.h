#pragma once

#include "metagame/core/IQuestController.h"
#include "metagame/quests/CalendarQuestController.h"
#include "metagame/quests/DailyQuestController.h"
#include "metagame/quests/StoryQuestController.h"
#include "metagame/quests/WeeklyQuestController.h"

#include <memory>

namespace Metagame {
class QuestsModel;
class StoreStatisticsModel;
} // namespace Metagame

namespace Metagame::Quests {

// The map's quest book: owns one controller per quest section, over the sections of the saved quests model.
// Made by the map-scene root once the quests are unlocked; main thread only.
class QuestController final : public IQuestController {
public:
    // The sections are made in the book's order: daily, weekly, calendar, story.
    QuestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                    Inventory::Inventory* inventory, UI::Metagame::MetaGameUIController* metagameUIController,
                    QuestStatistics* questStatistics, QuestsModel* questsModel,
                    const GameProgressModel* gameProgressModel, const StoreStatisticsModel* storeStatisticsModel);
    ~QuestController() override;

    DailyQuestController* GetDailyQuestController() const { return _dailyQuestController.get(); }
    WeeklyQuestController* GetWeeklyQuestController() const { return _weeklyQuestController.get(); }
    CalendarQuestController* GetCalendarQuestController() const { return _calendarQuestController.get(); }
    StoryQuestController* GetStoryQuestController() const { return _storyQuestController.get(); }

    // Whether a calendar quest waits to be taken: none without the calendar section.
    bool HasCompletedTask() const override;
    // On regained focus: the calendar's day check, then the daily and weekly refresh.
    void CheckDateTime() override;
    // Disposes the sections in the book's order and forgets them.
    void Dispose() override;

private:
    std::unique_ptr<DailyQuestController> _dailyQuestController;
    std::unique_ptr<WeeklyQuestController> _weeklyQuestController;
    std::unique_ptr<CalendarQuestController> _calendarQuestController;
    std::unique_ptr<StoryQuestController> _storyQuestController;
    // Not used.
    [[maybe_unused]] const StoreStatisticsModel* _storeStatisticsModel = nullptr;
};

} // namespace Metagame::Quests
