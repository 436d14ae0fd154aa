/*
 * Picks an item from the configuration tables by type and index, then dispatches the operation on
 * it. The dispatch is a free function, so callers that already have an item ID can share it.
 */
#include "game/tutorial/OperationItemHelper.h"

#include "data/inventory/Inventory.h"
#include "game/tutorial/TutorialItems.h"

namespace Game::Tutorial {

void OperationItemHelper::OperationApply() {
    IMetagameController* controller = _metagameController.Get();
    const auto* tables = controller ? controller->GetMetagameData() : nullptr;
    if (!tables)
        return;
    const std::vector<std::string> ids = GameItemIDsOfType(*tables, _itemType);
    // With three items of the type, indexes 0 to 2 pass, while -1 and 3 do nothing.
    if (_index < 0 || static_cast<std::size_t>(_index) >= ids.size())
        return;
    ApplyItemOperation(*controller, _operationType, ids[static_cast<std::size_t>(_index)]);
}

void ApplyItemOperation(IMetagameController& controller, OperationItemType operationType, const std::string& itemID) {
    switch (operationType) {
    case OperationItemType::Unlock:
        controller.UnlockItem(itemID);
        break;
    case OperationItemType::Create:
        controller.CreateItem(itemID);
        break;
    case OperationItemType::Upgrade:
        controller.UpgradeItem(itemID);
        break;
    case OperationItemType::Upgrade_Gems:
        controller.UpgradeItemGems(itemID);
        break;
    case OperationItemType::Equip:
        // Equipping goes to the inventory directly, not through the controller, and is skipped
        // while no inventory is loaded.
        if (Metagame::Inventory::Inventory* inventory = controller.GetInventory())
            inventory->Equip(itemID);
        break;
    }
}

} // namespace Game::Tutorial
