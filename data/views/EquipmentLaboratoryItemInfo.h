#pragma once

#include "data/views/BaseRefreshInfo.h"

#include "data/tables/GameItem.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Metagame {

// The view record of one bomb or potion slot: how many are held and may be taken into battle.
class EquipmentLaboratoryItemInfo : public BaseRefreshInfo {
public:
    using GameItem = MetagameTablesData::InventoryItems::GameItem;

    EquipmentLaboratoryItemInfo() = default;
    EquipmentLaboratoryItemInfo(GameItem item, std::int32_t countItems, std::int32_t maxCountItems,
                                std::int32_t modifiedParamValue, bool equiped, std::function<void()> selectItem)
        : Item(std::move(item))
        , CountItems(countItems)
        , MaxCountItems(maxCountItems)
        , ModifiedParamValue(modifiedParamValue)
        , Equiped(equiped)
        , SelectItem(std::move(selectItem)) {}

    // The catalogue item; its rows stay the tables'.
    GameItem Item;
    // The entry count.
    std::int32_t CountItems = 0;
    // The most that may be taken into a battle.
    std::int32_t MaxCountItems = 0;
    // The effect value after research modifiers.
    std::int32_t ModifiedParamValue = 0;
    bool Equiped = false;
    std::function<void()> SelectItem;
};

} // namespace Metagame
