#pragma once

#include "data/models/EntityType.h"
#include "data/models/IBuildingModel.h"
#include "data/models/InventoryItem.h"
#include "data/tables/MiningBuildingItem.h"
#include "data/tables/UpgradeState.h"
#include "data/views/BaseRefreshInfo.h"
#include "data/views/FillProductState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Metagame {

// The state of one production building, pushed by the buildings controller under the building's entity type.
class MiningRefreshInfo : public BaseRefreshInfo {
public:
    std::string ItemID;
    // Rows of the current and the next level; the next is empty at the top level.
    std::shared_ptr<const MetagameTablesData::InventoryItems::MiningBuildingItem> Item;
    std::shared_ptr<const MetagameTablesData::InventoryItems::MiningBuildingItem> NextItem;
    std::shared_ptr<const IBuildingModel> BuildingModel;
    // The next level's state for the player's level; MaxUpgrade at the top level.
    MetagameTablesData::InventoryItems::UpgradeState UpgradeViewState{};
    // The player's storage capacity for the produced resource; -1 for none.
    std::int32_t StorageLimit = 0;
    std::shared_ptr<const MetagameTablesData::InventoryItems::InventoryItem> Currency;
    // Produced since the last collect, capped at the level's own capacity; -1 while the building is not bought.
    std::function<std::int32_t()> GetCount;
    std::function<void(EntityType)> UseEntityAction;
    // The store's price text of the next level, or empty.
    std::function<std::string()> GetBuyPrice;
    std::function<void()> BuyEntityAction;
    std::function<void()> RefreshAction;
    Metagame::FillProductState FillProductState = Metagame::FillProductState::Unuse;
};

} // namespace Metagame
