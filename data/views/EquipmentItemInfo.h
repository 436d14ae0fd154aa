#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/views/EquipmentItemState.h"
#include "data/views/IUnlockInfo.h"

#include "data/models/ItemType.h"

#include <functional>
#include <string>
#include <utility>

namespace Metagame {

// The view record of one hero equipment item.
class EquipmentItemInfo : public BaseRefreshInfo, public IUnlockInfo {
public:
    EquipmentItemInfo() = default;
    EquipmentItemInfo(std::string id, MetagameTablesData::ItemType itemType, EquipmentItemState state, bool selection,
                      std::function<bool()> canUpgrade = {})
        : ID(std::move(id))
        , ItemType(itemType)
        , State(state)
        , Selection(selection)
        , CanUpgradeCallback(std::move(canUpgrade)) {}

    std::string GetID() const override { return ID; }
    MetagameTablesData::ItemType GetItemType() const override { return ItemType; }
    bool IsUnlockAndNotOpened() const override { return State == EquipmentItemState::ReadyToOpen; }
    bool IsEquiped() const override { return Selection; }
    // Only an unlocked item whose callback is set and answers true.
    bool CanUpgrade() const override {
        return State == EquipmentItemState::Unlock && CanUpgradeCallback && CanUpgradeCallback();
    }

    // Id and item type of its catalogue item.
    std::string ID;
    MetagameTablesData::ItemType ItemType = MetagameTablesData::ItemType::Unknown;
    EquipmentItemState State = EquipmentItemState::Unknown;
    // The item is equipped on its hero.
    bool Selection = false;
    std::function<bool()> CanUpgradeCallback;
};

} // namespace Metagame
