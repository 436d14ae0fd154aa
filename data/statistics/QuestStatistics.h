#pragma once

#include "data/global/PlayerStatistics.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryOperationType.h"
#include "data/models/BaseCounterInfo.h"
#include "data/models/ItemType.h"
#include "data/models/QuestType.h"
#include "data/statistics/IQuestStatistics.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"

#include <cstdint>

namespace Metagame {
class GameProgressModel;
class PeriodicalQuestModel;
class QuestsModel;
namespace MetagameTablesData {
class MetagameData;
}
} // namespace Metagame

namespace Metagame::Quests {

// Turns what happens in the game into quest progress: each held quest gets one counter, chosen by its type, on
// the inventory's hooks, on won missions or on simple named events. The counts live in the quest models. One per
// run of the app; main thread only.
class QuestStatistics final : public IQuestStatistics {
public:
    using OperationType = Inventory::OperationType;
    using QuestType = MetagameTablesData::Quests::QuestType;
    using ItemType = MetagameTablesData::ItemType;
    using CounterAction = Runtime::Delegate<void(const BaseCounterInfo&)>;

    // Registers every held quest, then brings the story quests up to date with the tables and the finished
    // missions. The model may be null (no quests are counted); the others outlive the hub.
    QuestStatistics(QuestsModel* questsModel, Inventory::Inventory& inventory,
                    const MetagameTablesData::MetagameData& metagameData, const GameProgressModel& gameProgressModel);
    QuestStatistics(const QuestStatistics&) = delete;
    QuestStatistics& operator=(const QuestStatistics&) = delete;

    // Daily, weekly, calendar and story, in that order.
    void InitQuests();
    void InitQuest(PeriodicalQuestModel& quest);
    void ClearQuests();
    void ClearQuest(PeriodicalQuestModel& quest);

    // Sets the quest's filter by its type and attaches its counter to the type's event source (or detaches it);
    // a null quest does nothing.
    void RegisterCounter(OperationType operationType, PeriodicalQuestModel* baseQuestModel);

    // Once per won mission, with its ids and type filled.
    void IncrementMissionCounter(const Game::Statistics::PlayerStatistics& playerStatistics) override;
    void IncrementSimpleQuestCounter(QuestType questType, std::int32_t count) override;

    // Unregister removes one equal callback; nothing when none is registered.
    void RegisterIncrementMissionQuestCounter(OperationType operationType, const CounterAction& action);
    void RegisterIncrementSimpleQuestCounter(OperationType operationType, const CounterAction& action);
    void RegisterSimpleQuestCounter(OperationType operationType, PeriodicalQuestModel& quest, QuestType questType);
    void RegisterMiningOperation(OperationType operationType, PeriodicalQuestModel& quest, ItemType itemType);

    // Copies the story rows' targets into the held story quests and counts a MissionIDComplete quest whose mission
    // is already finished.
    void FixMissionStoryQuests(const MetagameTablesData::MetagameData& metagameData,
                               const GameProgressModel& gameProgressModel);

private:
    QuestsModel* _questsModel;
    Inventory::Inventory& _inventory;
    Runtime::Event<const BaseCounterInfo&> _incrementMissionQuestCounter;
    Runtime::Event<const BaseCounterInfo&> _incrementSimpleQuestCounter;
};

} // namespace Metagame::Quests
