#pragma once

#include "data/models/BuildingType.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/EntityType.h"
#include "data/models/IBuildingModel.h"
#include "data/models/InventoryItem.h"
#include "data/tables/GameItem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame {
struct BuildingModel;
namespace IAP {
class IIAPHost;
}
} // namespace Metagame

namespace Metagame::Buildings {

// What a building asks of its controller.
class IBuildingHelper {
public:
    using GameItem = MetagameTablesData::InventoryItems::GameItem;
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

    virtual ~IBuildingHelper() = default;

    // Null when the catalogue or the inventory has no such id.
    virtual GameItem* GetGameItem(const std::string& id) = 0;
    virtual InventoryItem* GetInventoryItem(const std::string& id) = 0;
    virtual void AddInventoryItem(const std::string& id, std::int32_t count, Reason reason) = 0;
    // -1 without a player-level entry.
    virtual std::int32_t GetPlayerLevel() = 0;
    // Made when missing; the reference holds until the next model is made.
    virtual BuildingModel& GetBuildingModel(BuildingType type) = 0;
    virtual void UseEntity(EntityType entityType) = 0;
    // The entry's views refresh on a following frame.
    virtual void SetModified(const std::string& itemID) = 0;
    virtual void PlayerPay() = 0;
    // The last finished story mission, or empty.
    virtual std::string GetLastMissionID() = 0;
    virtual UI::Metagame::MetaGameUIController* GetMetaGameUIController() = 0;
    // The connectivity check and the store the product lookups and purchases reach.
    virtual std::shared_ptr<IAP::IIAPHost> GetIAPHost() = 0;
    // The saved building of the type as the map's buttons read it, following the saved state.
    virtual std::shared_ptr<const IBuildingModel> GetSavedBuildingView(BuildingType type) = 0;
};

} // namespace Metagame::Buildings
