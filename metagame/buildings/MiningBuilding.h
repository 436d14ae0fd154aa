#pragma once

#include "metagame/buildings/BaseBuilding.h"
#include "metagame/buildings/BuildingRefreshers.h"

#include "data/tables/IBillingProduct.h"
#include "data/tables/MiningBuildingItem.h"
#include "data/views/FillProductState.h"
#include "data/views/MiningRefreshInfo.h"
#include "metagame/iap/GameBuyItemInfo.h"

#include "platform/engine/Task.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Metagame {
struct BuildingModel;
}

namespace Metagame::Buildings {

class IBuildingHelper;

// A production building: makes its level's item at a rate per hour from its last take, up to what the level holds,
// and hands it to the inventory within the storage limit; a level can be bought for real money through the store.
// The stock is computed on demand from the saved last take. Main thread only.
class MiningBuilding final : public BaseBuilding {
public:
    using MiningBuildingItem = MetagameTablesData::InventoryItems::MiningBuildingItem;

    // The pause before a failed product lookup is shown.
    static constexpr int FailedFillPauseMilliseconds = 2000;

    // The helper outlives the building.
    MiningBuilding(BuildingType buildingType, IBuildingHelper* buildingHelper);
    ~MiningBuilding() override;

    // The row belongs to the tables, which outlive the building.
    void SetMiningBuildingItem(const std::string& miningItemID, const MiningBuildingItem* row);
    void SetStorageBuildingItem(std::int32_t storageLimit);
    // Only unlocks: starts production now. A false never locks again.
    void SetUnlock(bool unlock);

    // Ready to take: whole units made since the last take, at most the level's limit; -1 while locked, 0 before
    // the first row.
    std::int32_t GetCount();
    // Null at the top level or when the entry, the catalogue item or a production row is missing.
    const MiningBuildingItem* GetNextItem() const;

    void Use() override;
    // Looks the level's product up when needed, then pushes the record; continues on the main thread.
    void Refresh() override;
    void RegisterRefreshAction(const Refresher& refresher) override;
    void UnregisterRefreshAction(const Refresher& refresher) override;
    void ClearRefreshAction() override;

    Engine::Task<FillProductState> FillIAPProduct(std::string productID);
    // Buys one level for real money; nothing while no product is held or a purchase waits.
    void BuyEntity();
    // The held product's price text, or empty.
    std::string GetBuyPrice() const;

    std::int32_t storageLimit() const { return _storageLimit; }
    FillProductState fillProductState() const { return _fillProductState; }
    const MiningBuildingItem* miningItem() const { return _miningItem; }

private:
    using Self = std::weak_ptr<MiningBuilding*>;

    static Engine::Task<> RunRefresh(Self self);
    static Engine::Task<FillProductState> RunFill(Self self, std::string productID);
    static MiningBuilding* Alive(const Self& self);
    BuildingModel& Model();
    std::shared_ptr<MiningRefreshInfo> MakeInfo(FillProductState fillProductState);
    // To the registered views, when there are any and a row is known.
    void Push(FillProductState fillProductState);
    void OnBought();
    void OnPurchaseFailed();

    IBuildingHelper* _buildingHelper;
    // -1: no limit (the quarry, the library, and any building before the storage is known).
    std::int32_t _storageLimit = -1;
    const MiningBuildingItem* _miningItem = nullptr;
    std::string _miningItemID;
    BuildingRefreshers _refreshAction;
    std::shared_ptr<const IBillingProduct> _product;
    FillProductState _fillProductState = FillProductState::Unuse;
    IAP::GameBuyItemInfo _gameBuyItemInfo;
    // Expires with the building: lookups still running and callbacks already pushed then do nothing.
    std::shared_ptr<MiningBuilding*> _self;
};

} // namespace Metagame::Buildings
