#pragma once

#include "core/utils/IDisposable.h"
#include "data/models/InventoryItem.h"
#include "data/views/PlayerHelperUpgradeState.h"

#include <cstdint>

namespace Metagame {
class PlayerHelperItemInfo;
}
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}
namespace Metagame::MetagameTablesData::InventoryItems {
class GameItem;
}
namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
class PlayerHelperData;
} // namespace Metagame::MetagameTablesData::PlayerHelpers
namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame::Laboratory {

// Builds the helper records of the laboratory's helper tab and equips, upgrades and opens helpers.
class PlayerHelpersController : public Halvo::Core::IDisposable {
public:
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using GameItem = MetagameTablesData::InventoryItems::GameItem;
    using PlayerHelperData = MetagameTablesData::PlayerHelpers::PlayerHelperData;
    using PlayerHelperAbilityData = MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

    PlayerHelpersController(MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                            UI::Metagame::MetaGameUIController* metagameUIController);

    // Registers the refreshers of helpers, abilities and the currencies they are paid with.
    void Init();
    void Dispose() override;

    void RefreshHelperItem(InventoryItem* entry, GameItem* item);
    void RefreshHelperAbilityItem(InventoryItem* abilityEntry, GameItem* item);
    void RefreshCurrencyItem(InventoryItem* entry, GameItem* item);
    void Use(InventoryItem* entry);
    void Upgrade(InventoryItem* entry, const PlayerHelperData* row);
    void UpgradeAbility(InventoryItem* abilityEntry, const PlayerHelperAbilityData* row);
    void OpenItem(InventoryItem* entry);
    std::int32_t GetPlayerLevelRequirement(const PlayerHelperData* row) const;
    PlayerHelperUpgradeState GetPlayerHelperUpgradeState(const PlayerHelperItemInfo& info) const;
    NewsIndicatorType CheckNewsIndicator(const PlayerHelperItemInfo& info) const;

private:
    // The helper's row at its level when it is shown: its content is built in or already loaded.
    const PlayerHelperData* ShownRow(const InventoryItem& entry, const GameItem& item) const;
    std::int32_t PlayerLevel() const;

    MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    UI::Metagame::MetaGameUIController* _metagameUIController = nullptr;
};

} // namespace Metagame::Laboratory
