#pragma once

#include "metagame/quests/BaseQuestController.h"

#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Runtime {
class Random;
}

namespace Metagame {
class StoreStatisticsModel;
namespace MetagameTablesData::Quests {
class PeriodicalQuestData;
}
} // namespace Metagame

namespace Metagame::Quests {

// The daily and weekly sections: slots drawn from the section's rows, one category per draw, one slot kept for an
// advertising quest while the player has never paid, and the re-roll. Holders of the stop-advertising perk get
// their advertising quests counted as done.
class PeriodicalQuestController : public BaseQuestController {
public:
    using PeriodicalQuestData = MetagameTablesData::Quests::PeriodicalQuestData;
    using PeriodicalRows = std::vector<const PeriodicalQuestData*>;

    // The store statistics may be null (a free player); without a random source the draws use the shared one.
    PeriodicalQuestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                              Inventory::Inventory* inventory, UI::Metagame::MetaGameUIController* metagameUIController,
                              QuestStatistics* questStatistics, PeriodicalQuestsModel* periodicalQuestsModel,
                              const GameProgressModel* gameProgressModel,
                              const StoreStatisticsModel* storeStatisticsModel, Runtime::Random* random = nullptr);

    // Also leaves the stop-advertising perk.
    void Dispose() override;

    // The perk's activation: every advertising quest is counted as done, whatever the flag says.
    void RefreshAdsSlots(bool enable);

    // The first draw: a start row of the slot outside the excluded categories, or null.
    const PeriodicalQuestData* GetInitedDataForSlot(std::int32_t slotNumber,
                                                    const std::vector<std::int32_t>& excludedCategories);
    // A row of the slot the player can still do, outside the excluded categories; an advertising one when asked
    // and there is one, else an ordinary one; null when none fits.
    const PeriodicalQuestData* GetDataForSlot(std::int32_t slotNumber,
                                              const std::vector<std::int32_t>& excludedCategories, bool isAdvertising);
    // Whether enough is left to do for the row's target.
    bool IsValidQuest(const PeriodicalQuestData& row) const;
    // Over the held items of the type: the level rows left above each one's count (one fewer with addCount).
    std::int32_t GetUpgradeCount(ItemType itemType, bool addCount) const;
    // Over the held items of the type: the levels left up to the last row's maximum.
    std::int32_t GetLevelDataUpgradeCount(ItemType itemType) const;

    // Draws the replacement first and charges only when there is one, so the emeralds never go for nothing.
    void TryRefreshQuest(const std::string& questID) override;

protected:
    virtual PeriodicalRows GetPeriodicalQuestData() const = 0;

    bool CheckRefreshQuestPool() override { return false; }
    Rows GetBaseQuestData() const override { return {}; }
    // One drawn row per slot, in slot order; a slot without candidates stays empty.
    Rows GetQuestsPool(bool inited) override;
    ButtonWayType GetButtonWay(const BaseQuestData& row) const override;
    void SetRefreshTime() override {}
    // The re-roll proper, once paid.
    void RefreshQuest(const std::string& questID) override;
    void RestartRefreshTimer() override { RestartTimerRoutine(); }
    void CompleteQuest() override {}

    Rows AsBaseRows() const;

private:
    const PeriodicalQuestData* PeriodicalRow(const BaseQuestData& row) const;
    const PeriodicalQuestData* Pick(const PeriodicalRows& candidates);
    // The replacement of the held quest: never an advertising quest, maybe the same row.
    const PeriodicalQuestData* DrawReplacement(const std::string& questID);
    void Replace(const std::string& questID, const PeriodicalQuestData& row);
    Runtime::Random& random() const;

    const StoreStatisticsModel* _storeStatisticsModel = nullptr;
    Runtime::Random* _random = nullptr;
    Runtime::ScopedSubscription _stopAdvertisingReaction;
};

} // namespace Metagame::Quests
