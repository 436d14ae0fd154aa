#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/views/IUnlockInfo.h"

#include "data/models/ItemType.h"

#include <functional>
#include <string>
#include <utility>

namespace Metagame {

// The view record of one research.
class ResearchItemInfo : public BaseRefreshInfo, public IUnlockInfo {
public:
    ResearchItemInfo() = default;
    ResearchItemInfo(std::string id, MetagameTablesData::ItemType itemType, std::function<bool()> hasNews = {})
        : ID(std::move(id))
        , ItemType(itemType)
        , HasNewsCallback(std::move(hasNews)) {}

    std::string GetID() const override { return ID; }
    MetagameTablesData::ItemType GetItemType() const override { return ItemType; }
    // Its news callback; false while unset.
    bool IsUnlockAndNotOpened() const override { return HasNewsCallback && HasNewsCallback(); }
    bool IsEquiped() const override { return false; }
    bool CanUpgrade() const override { return false; }

    // Id and item type of its research item.
    std::string ID;
    MetagameTablesData::ItemType ItemType = MetagameTablesData::ItemType::Unknown;
    std::function<bool()> HasNewsCallback;
};

} // namespace Metagame
