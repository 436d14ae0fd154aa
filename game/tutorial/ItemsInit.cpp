/*
 * Tops up the player's inventory before a teaching step, and leaves it alone if any item of the
 * type is already held.
 */
#include "game/tutorial/ItemsInit.h"

#include "data/inventory/Inventory.h"
#include "data/tables/MetagameData.h"
#include "game/player/Player.h"
#include "game/tutorial/TutorialItems.h"

namespace Game::Tutorial {

void ItemsInit::Init() {
    ITutorialGameController* controller = _gameController.Get();
    const auto* tables = controller ? controller->GetMetagameData() : nullptr;
    Metagame::Inventory::Inventory* inventory = controller ? controller->GetInventory() : nullptr;
    if (!tables || !inventory)
        return;
    const std::vector<std::string> ids = GameItemIDsOfType(*tables, _itemType);
    if (ids.empty())
        return;
    // Counts are summed over the whole type: holdings of 0, 0 and 2 make 2, so nothing is given.
    std::int64_t held = 0;
    for (const std::string& id : ids)
        if (const auto* entry = inventory->GetItem(id))
            held += entry->Count();
    if (held > 0)
        return;
    inventory->AddItem(ids.front(), _count,
                       Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::FixTutorial);
    inventory->Equip(ids.front());
    // The inventory is already changed by now; without a spawned hero only this refresh is
    // skipped.
    if (Player::Player* player = controller->GetCurrentPlayer())
        player->InitEquipedLaboratoryItems();
}

} // namespace Game::Tutorial
