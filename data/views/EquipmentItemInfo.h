#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/views/EquipmentItemState.h"
#include "data/views/IUnlockInfo.h"

#include "data/models/ItemType.h"
#include "data/tables/GameItem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Game::Player {
struct Equipment;
}

namespace Metagame {

// The view record of one hero equipment item in the smithy.
class EquipmentItemInfo : public BaseRefreshInfo, public IUnlockInfo {
public:
    using GameItem = MetagameTablesData::InventoryItems::GameItem;
    using ItemAction = std::function<void(const std::string&)>;

    EquipmentItemInfo() = default;
    EquipmentItemInfo(GameItem item, EquipmentItemState state, bool selection)
        : Item(std::move(item))
        , State(state)
        , Selection(selection) {}
    // For an item known by its id and type alone.
    EquipmentItemInfo(std::string id, MetagameTablesData::ItemType itemType, EquipmentItemState state, bool selection,
                      std::function<bool()> canUpgrade = {})
        : Item(id, id, itemType)
        , State(state)
        , Selection(selection)
        , CanUpgradeFunc(std::move(canUpgrade)) {}

    std::string GetID() const override { return Item.ID(); }
    MetagameTablesData::ItemType GetItemType() const override { return Item.GetItemType(); }
    bool IsUnlockAndNotOpened() const override { return State == EquipmentItemState::ReadyToOpen; }
    bool IsEquiped() const override { return Selection; }
    // Only an unlocked item below its last level whose price check is set and answers true.
    bool CanUpgrade() const override {
        return State == EquipmentItemState::Unlock && CanUpgradeFunc && CanUpgradeFunc();
    }

    // The catalogue item; its rows stay the tables'.
    GameItem Item;
    // The entry count.
    std::int32_t Level = 0;
    // Cards towards opening, only while the item is not unlocked.
    std::int32_t CountCards = 0;
    EquipmentItemState State = EquipmentItemState::Unknown;
    // What the selected hero wears: the list of its battle settings, which outlive the record; null for none.
    const std::vector<Game::Player::Equipment>* Equipments = nullptr;
    // The item is equipped on its hero.
    bool Selection = false;
    ItemAction OpenItem;
    ItemAction UpgradeItem;
    ItemAction UpgradeItemGems;
    ItemAction EquipItem;
    std::function<void(int)> ChangeHero;
    std::function<std::int32_t()> GetPriceGems;
    // Whether the upgrade price can be paid.
    std::function<bool()> CanUpgradeFunc;
    // Replays the equipment tutorial for the item.
    ItemAction StartTutorial;
    std::function<bool()> NeedShowWarningPopup;
    std::function<void(bool)> ToggleShowWarningPopup;
};

} // namespace Metagame
