#pragma once

#include "data/models/EntityType.h"
#include "data/models/ItemType.h"
#include "data/models/PeriodicalQuestModel.h"
#include "data/models/Price.h"
#include "data/tables/ButtonWayType.h"
#include "data/tables/SectionQuestType.h"

#include "core/utils/IDisposable.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Component;
}

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame {
class GameProgressModel;
class PeriodicalQuestsModel;
namespace Inventory {
class Inventory;
struct InventoryItemSet;
} // namespace Inventory
namespace MetagameTablesData {
class MetagameData;
namespace InventoryItems {
class GameItem;
class InventoryItem;
} // namespace InventoryItems
namespace Quests {
class BaseQuestData;
class QuestsData;
} // namespace Quests
} // namespace MetagameTablesData
} // namespace Metagame

namespace Metagame::Quests {

class QuestStatistics;

// What the four quest sections share: filling the section from its rows, one record per slot and one for the
// section's quest currency through the refresh registry, the rewards, the re-roll and the refresh timer. Counting
// is the quest statistics'. Made by the quest controller on the map, disposed with the map; main thread only.
class BaseQuestController : public Halvo::Core::IDisposable {
public:
    using BaseQuestData = MetagameTablesData::Quests::BaseQuestData;
    using ButtonWayType = MetagameTablesData::Quests::ButtonWayType;
    using SectionQuestType = MetagameTablesData::Quests::SectionQuestType;
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using GameItem = MetagameTablesData::InventoryItems::GameItem;
    using ItemType = MetagameTablesData::ItemType;
    using ChestTaken = std::function<void(std::shared_ptr<Inventory::InventoryItemSet>)>;
    using Rows = std::vector<const BaseQuestData*>;

    // The tables, the inventory, the hub and the section are required and outlive the controller's Dispose; the
    // component runs the refresh timer, and the UI controller and progress model may be null.
    BaseQuestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                        Inventory::Inventory* inventory, UI::Metagame::MetaGameUIController* metagameUIController,
                        QuestStatistics* questStatistics, PeriodicalQuestsModel* periodicalQuestsModel,
                        const GameProgressModel* gameProgressModel);
    BaseQuestController(const BaseQuestController&) = delete;
    BaseQuestController& operator=(const BaseQuestController&) = delete;
    ~BaseQuestController() override;

    // Stops the timer and forgets the windows' refreshers; the counters stay registered, so the quests go on
    // counting in battle.
    void Dispose() override;

    // Every section constructor ends with it.
    void Init(EntityType questEntityType, SectionQuestType sectionQuestType, ItemType currencyItemType,
              EntityType currencyEntityType);
    void InitSlots(EntityType questEntityType, bool force);
    virtual void ForceRefresh(bool force);
    void ForceRefreshSlots();
    virtual void GenerateQuestPool(bool force);
    void RegisterRefresherSlots(std::int32_t slotIndex, PeriodicalQuestModel::SlotRefresher refresher);
    void RefreshSlot(PeriodicalQuestModel& quest);
    // The inventory's refresher of the section's quest currency.
    void RefreshPeriodicalQuestCurrency(InventoryItem* invItem, GameItem* gItem);

    const BaseQuestData* GetBaseQuestDataByID(const std::string& questID) const;
    // Checks the storages first: when one would overflow, the pop-up asks and takes the rest as its continuation.
    void TakeChestReward(const std::string& chestID, const Price& price, ChestTaken callback);
    // Pays the price and adds the chest's content; calls back only when paid.
    void TakeReward_AfterCheckSpace(const std::string& itemID, const Price& price, const ChestTaken& callback);
    // Pays the re-roll's emeralds, then re-rolls.
    virtual void TryRefreshQuest(const std::string& questID);
    void TakeCurrencyReward(const std::string& currencyID, std::int32_t count, const std::function<void()>& callback);
    // The space check alone: the callback runs at once, or from the pop-up.
    void TakeReward_CheckSpace(const std::string& chestID, const std::function<void()>& callback);
    // The table's slot count; -1 before Init found the section's row.
    std::int32_t GetSlotCount() const { return _initSlotCount; }

    // The timer routine: waits in real time until the section's refresh time, then regenerates the section.
    Engine::Routine WaitRefreshPereodicalQuest();

    PeriodicalQuestsModel* GetModel() const { return _periodicalQuestsModel; }

protected:
    virtual bool CheckRefreshQuestPool() = 0;
    virtual Rows GetBaseQuestData() const = 0;
    virtual Rows GetQuestsPool(bool inited) = 0;
    virtual ButtonWayType GetButtonWay(const BaseQuestData& row) const = 0;
    virtual void SetRefreshTime() = 0;
    virtual void RefreshQuest(const std::string& questID) = 0;
    virtual void RestartRefreshTimer() = 0;
    virtual void CompleteQuest() = 0;

    // What a section's RestartRefreshTimer does when it has a timer: the routine it started before is stopped.
    void RestartTimerRoutine();
    // The rows of a table, in table order.
    template <class Out, class Row> static std::vector<const Out*> RowPointers(const std::vector<Row>& table) {
        std::vector<const Out*> rows;
        rows.reserve(table.size());
        for (const Row& row : table)
            rows.push_back(&row);
        return rows;
    }
    // What the dated sections refresh on: no quest held, or the game clock at or past the refresh time.
    bool RefreshTimeReached();
    void RegisterCounters(bool skipCompleted);
    void UnregisterCounters();
    // The re-roll's emeralds; nothing without the section's row.
    Price RefreshPrice() const { return _refreshPrice.value_or(Price()); }
    // `action` bound to this controller while it lives.
    std::function<void()> Bind(std::function<void(BaseQuestController&)> action) const;

    const MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    UI::Metagame::MetaGameUIController* _metagameUIController = nullptr;
    PeriodicalQuestsModel* _periodicalQuestsModel = nullptr;
    const GameProgressModel* _gameProgressModel = nullptr;
    QuestStatistics* _questStatistics = nullptr;

private:
    const MetagameTablesData::Quests::QuestsData* SectionRow() const;
    void BindSlot(const std::shared_ptr<PeriodicalQuestModel>& quest);
    void TakeChestRewardWhile(std::function<bool()> valid, const std::string& chestID, const Price& price,
                              ChestTaken callback);
    void TakeQuestCurrency(const std::shared_ptr<PeriodicalQuestModel>& quest, const std::function<void()>& callback);
    void TakeQuestChest(const std::shared_ptr<PeriodicalQuestModel>& quest, ChestTaken callback);

    Engine::ObjectRef<Engine::Component> _monoBehaviour;
    std::optional<Price> _refreshPrice;
    EntityType _questEntityType = EntityType::Unknown;
    SectionQuestType _sectionQuestType = SectionQuestType::DailyQuest;
    EntityType _currencyEntityType = EntityType::Unknown;
    ItemType _currencyItemType = ItemType::Unknown;
    std::int32_t _lastCount = -1;
    std::int32_t _initSlotCount = -1;
    Engine::Coroutine _timerRoutine;
    // The quests whose slot actions this controller set; Dispose clears them.
    std::vector<std::weak_ptr<PeriodicalQuestModel>> _boundQuests;
    // Expires with the controller: actions pushed to views check it.
    std::shared_ptr<BaseQuestController*> _self;
};

} // namespace Metagame::Quests
