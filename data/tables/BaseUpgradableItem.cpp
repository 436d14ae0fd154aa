/*
 * Builds the upgrade price and the level verdict from the columns of one row.
 */
#include "data/tables/BaseUpgradableItem.h"

namespace Metagame::MetagameTablesData::InventoryItems {

Metagame::Price BaseUpgradableItem::GetPrice() const {
    return Metagame::Price(std::vector<Metagame::PriceCurrency>{
        {Metagame::CurrencyType::Gold, _upgradeCostGold},
        {Metagame::CurrencyType::Herbage, _upgradeCostHerbage},
        {Metagame::CurrencyType::Metal, _upgradeCostMetal},
    });
}

UpgradeState BaseUpgradableItem::GetUpgradeState(std::int32_t playerLevel) const {
    // The requirement is inclusive: with 5 stored, level 4 gives PlayerLevelRequirement and level
    // 5 gives Normal.
    return playerLevel < _playerLevelRequirement ? UpgradeState::PlayerLevelRequirement : UpgradeState::Normal;
}

} // namespace Metagame::MetagameTablesData::InventoryItems
