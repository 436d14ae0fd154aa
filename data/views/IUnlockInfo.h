#pragma once

#include "data/models/ItemType.h"

#include <string>

namespace Metagame {

// A view record of an item that can be unlocked, as the news badges read it.
class IUnlockInfo {
public:
    virtual ~IUnlockInfo() = default;
    // The item's catalogue id.
    virtual std::string GetID() const = 0;
    virtual MetagameTablesData::ItemType GetItemType() const = 0;
    virtual bool IsUnlockAndNotOpened() const = 0;
    virtual bool IsEquiped() const = 0;
    virtual bool CanUpgrade() const = 0;
};

} // namespace Metagame
