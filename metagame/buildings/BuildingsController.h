#pragma once

#include "metagame/buildings/BaseBuilding.h"
#include "metagame/buildings/IBuildingHelper.h"

#include "data/models/BaseCounterInfo.h"
#include "metagame/core/IBuildingsController.h"

#include "platform/runtime/ScopedSubscription.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Data {
class SaveLoad;
}

namespace Metagame {
class GameProgressModel;
class StoreStatisticsModel;
struct BuildingsModel;
namespace Inventory {
class Inventory;
}
namespace MetagameTablesData {
class MetagameData;
}
} // namespace Metagame

namespace Metagame::Buildings {

class MiningBuilding;

// Keeps one run-time object per town building in step with the building items of the inventory: each level change
// hands the building its row, the storage's level sets the farm's, the mine's and the inventory's limits, and
// adding a quarry level restarts the quarry's production. Made by the map-scene root, disposed with the map. Main
// thread only.
class BuildingsController final : public IBuildingsController, public IBuildingHelper {
public:
    // Every collaborator outlives the controller, or at least its Dispose; the UI controller may be null (nothing is
    // pushed). The saved state, when given, is what the map buttons' records read the last take from; the host is
    // the store and connectivity the buildings reach (null: the running game's).
    BuildingsController(MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                        GameProgressModel* gameProgressModel, UI::Metagame::MetaGameUIController* metagameUIController,
                        StoreStatisticsModel* storeStatisticsModel, BuildingsModel* buildingsModel,
                        Data::SaveLoad* savedState = nullptr, std::shared_ptr<IAP::IIAPHost> iapHost = nullptr);
    BuildingsController(const BuildingsController&) = delete;
    BuildingsController& operator=(const BuildingsController&) = delete;
    ~BuildingsController() override;

    // The first building of the type; a production building is made for a type that has none.
    BaseBuilding* GetBuildingByType(BuildingType type);
    void MiningBuildingUnlock(bool unlock, BuildingType type) override;
    void RegisterRefreshBuilding(BuildingType type, const BaseBuilding::Refresher& refresher);
    void UnregisterRefreshBuilding(BuildingType type, const BaseBuilding::Refresher& refresher);
    // Unhooks from the inventory and drops the buildings; records already pushed do nothing afterwards.
    void Dispose() override;

    // The inventory's refreshers and hook.
    void RefreshMiningBuilding(InventoryItem* invItem, GameItem* gItem);
    void RefreshStorageBuilding(InventoryItem* invItem, GameItem* gItem);
    void RefreshPlayerExperience(InventoryItem* invItem, GameItem* gItem);
    void GemsBuildingPreOperationAction(const BaseCounterInfo& e);

    // IBuildingHelper.
    GameItem* GetGameItem(const std::string& id) override;
    InventoryItem* GetInventoryItem(const std::string& id) override;
    void AddInventoryItem(const std::string& id, std::int32_t count, Reason reason) override;
    std::int32_t GetPlayerLevel() override;
    BuildingModel& GetBuildingModel(BuildingType type) override;
    void UseEntity(EntityType entityType) override;
    void SetModified(const std::string& itemID) override;
    void PlayerPay() override;
    std::string GetLastMissionID() override;
    UI::Metagame::MetaGameUIController* GetMetaGameUIController() override { return _metagameUIController; }
    std::shared_ptr<IAP::IIAPHost> GetIAPHost() override;
    std::shared_ptr<const IBuildingModel> GetSavedBuildingView(BuildingType type) override;

private:
    // The row at the entry's level, when it is a T.
    template <class T> const T* LevelRow(const InventoryItem* invItem, const GameItem* gItem) const;
    // Hands the building the registry's current refresher of the building's view, in place of the one it had.
    void RegisterViewRefresher(BaseBuilding& building);
    void PushStorageLimit(const std::string& itemID, EntityType entityType, std::int32_t limit);

    MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    GameProgressModel* _gameProgressModel = nullptr;
    UI::Metagame::MetaGameUIController* _metagameUIController = nullptr;
    BuildingsModel* _buildingsModel = nullptr;
    StoreStatisticsModel* _storeStatisticsModel = nullptr;
    std::vector<std::unique_ptr<BaseBuilding>> _buildings;
    Data::SaveLoad* _savedState = nullptr;
    std::shared_ptr<IAP::IIAPHost> _iapHost;
    // The registry refresher each building holds now.
    std::map<BuildingType, BaseBuilding::Refresher> _viewRefreshers;
    Runtime::ScopedSubscription _gemsBuildingHook;
    // Expires with the controller: the inventory's refreshers, which outlive it, then do nothing.
    std::shared_ptr<BuildingsController*> _self;
};

} // namespace Metagame::Buildings
