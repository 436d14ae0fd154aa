#pragma once

#include "metagame/quests/PeriodicalQuestController.h"

namespace Metagame::Quests {

// The daily section: its rows, refreshed at the next local midnight; a completed quest is reported to the quests
// that count completed daily quests.
class DailyQuestController final : public PeriodicalQuestController {
public:
    // Ends with Init over the daily section.
    DailyQuestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                         Inventory::Inventory* inventory, UI::Metagame::MetaGameUIController* metagameUIController,
                         QuestStatistics* questStatistics, PeriodicalQuestsModel* periodicalQuestsModel,
                         const GameProgressModel* gameProgressModel, const StoreStatisticsModel* storeStatisticsModel,
                         Runtime::Random* random = nullptr);

protected:
    bool CheckRefreshQuestPool() override { return RefreshTimeReached(); }
    Rows GetBaseQuestData() const override { return AsBaseRows(); }
    PeriodicalRows GetPeriodicalQuestData() const override;
    void SetRefreshTime() override;
    void CompleteQuest() override;
};

} // namespace Metagame::Quests
