#pragma once

#include "metagame/quests/BaseQuestController.h"

namespace Metagame {
class CalendarQuestsModel;
}

namespace Metagame::Quests {

// The login calendar: one quest per calendar row, all counting one more day on each new day the map is opened. A
// missed day or the end of the period starts it again at day 1 with fresh quests.
class CalendarQuestController final : public BaseQuestController {
public:
    // Checks the day before Init, so a restart or a counted day is shown at once.
    CalendarQuestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                            Inventory::Inventory* inventory, UI::Metagame::MetaGameUIController* metagameUIController,
                            QuestStatistics* questStatistics, CalendarQuestsModel* questsModel,
                            const GameProgressModel* gameProgressModel);

    // More than one whole day since the last check, or the period's end, restarts; exactly one counts a day; a
    // clock set back changes nothing.
    void CheckDateTime();
    // One more day for every quest; today becomes the last check date.
    void CountingQuests();
    // Whether some quest has reached its target and waits to be taken.
    bool HasCompletedTask() const;
    // Refreshes the section, then counts day one afresh.
    void ForceRefresh(bool force) override;
    void Dispose() override;

protected:
    bool CheckRefreshQuestPool() override { return RefreshTimeReached(); }
    Rows GetBaseQuestData() const override;
    // Every calendar row, in table order.
    Rows GetQuestsPool(bool inited) override;
    ButtonWayType GetButtonWay(const BaseQuestData&) const override { return ButtonWayType::ToNowhere; }
    // The period: from today, one day per quest.
    void SetRefreshTime() override;
    void RefreshQuest(const std::string&) override {}
    // No timer while the calendar holds no quest.
    void RestartRefreshTimer() override;
    void CompleteQuest() override {}

private:
    CalendarQuestsModel* _questsModel = nullptr;
};

} // namespace Metagame::Quests
