#pragma once

#include "data/models/Price.h"
#include "data/views/ChestSlotInfo.h"
#include "ui/metagame/LocalizedString.h"

#include "core/utils/IDisposable.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Component;
}

namespace Data {
class ISubscriptionsHelper;
}

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame {
class GameProgressModel;
class StoreStatisticsModel;
struct ChestSlotModel;
struct ChestsModel;
namespace Inventory {
class Inventory;
}
namespace MetagameTablesData {
class MetagameData;
namespace Chests {
class ChestData;
}
namespace InventoryItems {
class GameItem;
class InventoryItem;
} // namespace InventoryItems
} // namespace MetagameTablesData
} // namespace Metagame

namespace Metagame::Chests {

// Keeps the four chest slots in step with the chest items of the inventory: one chest at a time unlocks, a timer
// can be shortened by adverts (a number per period) or skipped for emeralds, and a ready chest opens for free.
// Pushes a record per slot and one for the advert counter through the refresh registry. Made by the map-scene
// root, disposed with the map. Main thread only.
class ChestController final : public Halvo::Core::IDisposable {
public:
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using GameItem = MetagameTablesData::InventoryItems::GameItem;
    using ChestData = MetagameTablesData::Chests::ChestData;

    static constexpr const char* ShowSubscriptionHintSpeedUpCount = "ShowSubscriptionHintSpeedUpCount";
    static constexpr const char* AdsChestSpeedupTimeParamName = "AdsChestSpeedupTime";
    static constexpr const char* AdsChestSpeedupRefreshTimeParamName = "AdsChestSpeedupRefreshTime";

    // Every collaborator outlives the controller, or at least its Dispose; the component runs the timed routine,
    // and the subscriptions helper and UI controller may be null (no perks, nothing pushed or opened).
    ChestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                    Inventory::Inventory* inventory, const Data::ISubscriptionsHelper* subscriptionsHelper,
                    UI::Metagame::MetaGameUIController* metagameUIController,
                    const GameProgressModel* gameProgressModel, ChestsModel* chestsModel,
                    const StoreStatisticsModel* storeStatisticsModel);
    ChestController(const ChestController&) = delete;
    ChestController& operator=(const ChestController&) = delete;
    ~ChestController() override;

    // Drops the collaborators and the perk reactions; actions already pushed do nothing afterwards. The inventory's
    // refreshers are cleared by the map-scene root.
    void Dispose() override;

    // Re-reports every occupied slot.
    void Refresh();
    // The inventory's refresher of the five slot-chest item types.
    void RefreshChestItem(InventoryItem* entry, GameItem* item);

    // Slot actions.
    void UnlockChest(std::int32_t slot, const GameItem* item);
    void OpenBuyChestWindow(std::int32_t slot, const GameItem* item);
    void BuyChest(std::int32_t slot, const GameItem* item, const Price& price);
    void SetReadyOpenState(std::int32_t slot, const GameItem* item);
    SpeedUpChestInfo GetSpeedUpInfo(const GameItem* item, std::int32_t slot);
    void ApplySpeedUp(const GameItem* item, std::int32_t slot);
    // The fast-chests perk switching on or off: the running timers are rescaled.
    void SwitchFastChestBuff(bool enable);

    // Queries.
    // The first slot whose timer is running; -1 when none.
    std::int32_t GetUnlockingChestIndex() const;
    // Now minus the slot's unlock time in ticks; false for an empty slot or one not holding a chest.
    bool GetTimeUnlock(std::int32_t slot, std::int64_t& ticks) const;
    // The unlock duration in ticks, shortened by the fast-chests perk.
    std::int64_t GetOpenTime(const ChestData& chestData) const;
    // Emeralds per minute of speed-up; the fast-chests perk raises it as it shortens the timers.
    float GetChestSpeedUpPricePerMinute() const;

private:
    ChestSlotModel* Slot(std::int32_t slot) const;
    const ChestData* ChestRow(const GameItem* item) const;
    float FastChestsSpeed() const;
    void SetAdsSpeedUpLevel();
    void ResetSpeedUpPeriod();
    void PushSpeedUpInfo();
    void MarkChestsModified();
    void OpenChest(std::int32_t slot, const GameItem* item, const Price& price);
    UI::Metagame::LocalizedString OpenChestText(const Price& price) const;
    void Push(std::int32_t slot, std::shared_ptr<ChestSlotInfo> info) const;
    // `action` bound to this controller while it lives.
    std::function<void()> Bind(std::function<void(ChestController&)> action) const;

    Engine::ObjectRef<Engine::Component> _monoBehaviour;
    const MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    const Data::ISubscriptionsHelper* _subscriptionsHelper = nullptr;
    UI::Metagame::MetaGameUIController* _metagameUIController = nullptr;
    const GameProgressModel* _gameProgressModel = nullptr;
    ChestsModel* _chestsModel = nullptr;
    const StoreStatisticsModel* _storeStatisticsModel = nullptr;
    std::vector<std::string> _refreshItemIDs;
    UI::Metagame::LocalizedString _openChestText;
    float _chestSpeedUpPricePerMinute = 0.0f;
    float _adsChestSpeedupTime = 0.0f;
    std::int32_t _showSubscriptionHintSpeedUpCount = 5;
    std::vector<Runtime::ScopedSubscription> _perkReactions;
    // Expires with the controller: actions pushed to views check it.
    std::shared_ptr<ChestController*> _self;
};

} // namespace Metagame::Chests
