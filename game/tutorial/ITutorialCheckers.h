#pragma once

#include "data/models/EntityType.h"
#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "game/tutorial/OperationItemType.h"

#include <cstdint>
#include <string>

namespace Game::Tutorial {

// The map's answers to the tutorial's questions about the player's progress and items. Implemented by the map
// scene root; a tutorial manager reaches it through its checker field.
class ITutorialCheckers {
public:
    virtual ~ITutorialCheckers() = default;
    virtual bool IsContentUnlocked(Metagame::EntityType entityType) const = 0;
    virtual bool IsStorylineMissionFinishedCount(std::int32_t count) const = 0;
    virtual bool HasPlayerHelper() const = 0;
    virtual bool CheckOperationItem(const std::string& itemID, OperationItemType operationItemType) const = 0;
    // The empty string when no item has the type.
    virtual std::string GetItemIDByItemType(Metagame::MetagameTablesData::ItemType itemType) const = 0;
    virtual bool HasCurrency(const Metagame::Price& price) const = 0;
};

} // namespace Game::Tutorial
