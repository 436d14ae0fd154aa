#pragma once

#include "core/utils/IDisposable.h"
#include "data/models/InventoryItem.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <string>

namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}
namespace Metagame::MetagameTablesData::InventoryItems {
class GameItem;
}
namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame::Laboratory {

// Keeps the laboratory's bomb and potion records up to date from the inventory, and makes, unlocks and equips
// them.
class LaboratoryController : public Halvo::Core::IDisposable {
public:
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using GameItem = MetagameTablesData::InventoryItems::GameItem;

    LaboratoryController(MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                         UI::Metagame::MetaGameUIController* metagameUIController);

    void Dispose() override;

    void RegisterInventoryItemRefreshers();
    void RefreshLaboratoryItem(InventoryItem* entry, GameItem* item);
    void CreateItem(const std::string& itemID, std::int32_t count);
    void UnlockItem(const std::string& itemID);
    void RefreshCurrencyCards(InventoryItem* entry, GameItem* item);
    // The BigBag perk's activation: the battle limits change, so every bomb and potion is shown again.
    void OnBigBagActivated();

private:
    MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    UI::Metagame::MetaGameUIController* _metagameUIController = nullptr;
    // Released at Dispose, so a perk change after the map was left reaches no controller.
    Runtime::ScopedSubscription _bigBagReaction;
};

} // namespace Metagame::Laboratory
