/*
 * Filters the game item table by type, passing over null entries. The ids are copied into the
 * result, so it can outlive the tables, and no match gives an empty list.
 */
#include "game/tutorial/TutorialItems.h"

#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"

namespace Game::Tutorial {

std::vector<std::string> GameItemIDsOfType(const Metagame::MetagameTablesData::MetagameData& tables,
                                           Metagame::MetagameTablesData::ItemType itemType) {
    std::vector<std::string> ids;
    for (const auto* item : tables.GetGameItems())
        if (item && item->GetItemType() == itemType)
            ids.push_back(item->ID());
    return ids;
}

} // namespace Game::Tutorial
