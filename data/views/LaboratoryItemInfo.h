#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/views/IUnlockInfo.h"
#include "data/views/LaboratoryItemState.h"

#include "data/models/ItemType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::InventoryItems {
class GameItem;
}

namespace Metagame {

// The view record of one bomb or potion.
class LaboratoryItemInfo : public BaseRefreshInfo, public IUnlockInfo {
public:
    LaboratoryItemInfo() = default;
    LaboratoryItemInfo(std::string id, MetagameTablesData::ItemType itemType, LaboratoryItemState state)
        : ID(std::move(id))
        , ItemType(itemType)
        , State(state) {}

    std::string GetID() const override { return ID; }
    MetagameTablesData::ItemType GetItemType() const override { return ItemType; }
    bool IsUnlockAndNotOpened() const override { return State == LaboratoryItemState::ReadyToOpen; }
    bool IsEquiped() const override { return false; }
    bool CanUpgrade() const override { return false; }

    // Id and item type of its catalogue item.
    std::string ID;
    MetagameTablesData::ItemType ItemType = MetagameTablesData::ItemType::Unknown;
    LaboratoryItemState State = LaboratoryItemState::Unknown;
    const MetagameTablesData::InventoryItems::GameItem* Item = nullptr;
    // How many the player holds.
    std::int32_t CountItems = 0;
    // Cards towards unlocking, at most the kind's amount.
    std::int32_t CountCards = 0;
    std::int32_t ModifiedParamValue = 0;
    bool Opened = false;
    // Unlocks the item of the given id.
    std::function<void(const std::string&)> OpenItem;
    // Makes one, or one pack.
    std::function<void()> CreateItem;
};

} // namespace Metagame
