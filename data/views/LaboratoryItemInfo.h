#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/views/IUnlockInfo.h"
#include "data/views/LaboratoryItemState.h"

#include "data/models/ItemType.h"

#include <string>
#include <utility>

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
};

} // namespace Metagame
