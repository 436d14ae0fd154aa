#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/views/PlayerHelperUpgradeState.h"

#include "data/models/InventoryItem.h"

#include <cstdint>
#include <functional>

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
class PlayerHelperData;
} // namespace Metagame::MetagameTablesData::PlayerHelpers

namespace Metagame {

// The view record of one player helper on the laboratory's helper tab.
class PlayerHelperItemInfo : public BaseRefreshInfo {
public:
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using PlayerHelperData = MetagameTablesData::PlayerHelpers::PlayerHelperData;
    using PlayerHelperAbilityData = MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

    InventoryItem* InvItem = nullptr;
    // The rows at the helper's level and the next one; no next row at the top.
    const PlayerHelperData* Item = nullptr;
    const PlayerHelperData* NextItem = nullptr;
    // The player level the next step needs, -1 when it is reached.
    std::int32_t PlayerLevelRequirement = -1;
    InventoryItem* InvAbilityItem = nullptr;
    const PlayerHelperAbilityData* AbilityItem = nullptr;
    const PlayerHelperAbilityData* AbilityNextItem = nullptr;
    // The entry of the ability upgrade's first currency; unset when the upgrade costs nothing.
    std::function<InventoryItem*()> GetCurrencyAbilityItem;
    std::function<void(InventoryItem*)> UseAction;
    std::function<void(InventoryItem*, const PlayerHelperData*)> UpgradeAction;
    std::function<void(InventoryItem*, const PlayerHelperAbilityData*)> UpgradeAbilityAction;
    std::function<PlayerHelperUpgradeState(const PlayerHelperItemInfo&)> GetPlayerHelperUpgradeState;
    std::function<void(InventoryItem*)> OpenItem;
    ::Metagame::NewsIndicatorType NewsIndicatorType = ::Metagame::NewsIndicatorType::None;
};

} // namespace Metagame
