/*
 * Collects the give-back slots of a failed mission, each with a ready-made action that returns the
 * spent items to the inventory entry.
 */
#include "game/sources/utilites/MissionFailViewInfo.h"

#include <utility>

namespace Assets::Sources::Game::Utilites {

void MissionFailViewInfo::AddItem(std::shared_ptr<ISpriteLoader> loader, InventoryItem& inventoryItem,
                                  std::int32_t revertCount, std::function<void()> additionAction) {
    if (revertCount < 1)
        return;
    // The action keeps the entry's address, so the items go back to the inventory's own entry and
    // not to a copy.
    InventoryItem* item = &inventoryItem;
    ItemRevertInfos.emplace_back(std::move(loader), revertCount,
                                 [item, revertCount, additionAction = std::move(additionAction)] {
                                     // The items are added first, so additionAction already sees
                                     // the restored count.
                                     Revert(*item, revertCount);
                                     if (additionAction)
                                         additionAction();
                                 });
}

void MissionFailViewInfo::Revert(InventoryItem& inventoryItem, std::int32_t count) {
    inventoryItem.Add(count);
}

} // namespace Assets::Sources::Game::Utilites
