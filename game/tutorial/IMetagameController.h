#pragma once

#include <string>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Inventory {
class Inventory;
}

namespace Game::Tutorial {

// What the tutorial's item operations use of the map scene root (the metagame's MetagameController, above the
// battle's layers). Implemented by that root.
class IMetagameController {
public:
    virtual ~IMetagameController() = default;
    // The configuration tables; none before they are loaded.
    virtual const Metagame::MetagameTablesData::MetagameData* GetMetagameData() const = 0;
    // None before the inventory is loaded.
    virtual Metagame::Inventory::Inventory* GetInventory() = 0;
    // Unlocks the item, for the unlock-item reason.
    virtual void UnlockItem(const std::string& id) = 0;
    // Makes one bomb or potion, paying its creation price.
    virtual void CreateItem(const std::string& id) = 0;
    // Pays the current level's upgrade price (in gems for the second) and raises the item one level.
    virtual void UpgradeItem(const std::string& id) = 0;
    virtual void UpgradeItemGems(const std::string& id) = 0;
};

} // namespace Game::Tutorial
