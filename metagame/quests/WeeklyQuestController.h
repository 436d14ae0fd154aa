#pragma once

#include "metagame/quests/PeriodicalQuestController.h"

namespace Metagame::Quests {

// The weekly section: its rows, refreshed on the next Monday at local midnight.
class WeeklyQuestController final : public PeriodicalQuestController {
public:
    // Ends with Init over the weekly section.
    WeeklyQuestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                          Inventory::Inventory* inventory, UI::Metagame::MetaGameUIController* metagameUIController,
                          QuestStatistics* questStatistics, PeriodicalQuestsModel* periodicalQuestsModel,
                          const GameProgressModel* gameProgressModel, const StoreStatisticsModel* storeStatisticsModel,
                          Runtime::Random* random = nullptr);

protected:
    bool CheckRefreshQuestPool() override { return RefreshTimeReached(); }
    Rows GetBaseQuestData() const override { return AsBaseRows(); }
    PeriodicalRows GetPeriodicalQuestData() const override;
    void SetRefreshTime() override;
};

} // namespace Metagame::Quests
