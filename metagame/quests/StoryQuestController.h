#pragma once

#include "metagame/quests/BaseQuestController.h"

namespace Metagame::Quests {

// The story section: every story row joins once enough storyline missions are finished, and stays, completed or
// not. No timer and no re-roll.
class StoryQuestController final : public BaseQuestController {
public:
    // Ends with Init, which lets the rows whose requirement is now met join.
    StoryQuestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                         Inventory::Inventory* inventory, UI::Metagame::MetaGameUIController* metagameUIController,
                         QuestStatistics* questStatistics, PeriodicalQuestsModel* periodicalQuestsModel,
                         const GameProgressModel* gameProgressModel);

    // Without force only the missing rows join and the completed quests stop counting; with force the section is
    // rebuilt.
    void GenerateQuestPool(bool force) override;

protected:
    // True while the number of story rows differs from the number held.
    bool CheckRefreshQuestPool() override;
    Rows GetBaseQuestData() const override;
    // In table order, the rows not held whose requirement is met; the argument is not consulted.
    Rows GetQuestsPool(bool init) override;
    ButtonWayType GetButtonWay(const BaseQuestData& row) const override;
    void SetRefreshTime() override {}
    void RefreshQuest(const std::string&) override {}
    void RestartRefreshTimer() override {}
    void CompleteQuest() override {}
};

} // namespace Metagame::Quests
