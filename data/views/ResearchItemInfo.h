#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/views/IUnlockInfo.h"

#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "data/models/ResearchType.h"
#include "platform/runtime/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::InventoryItems {
class ResearchItem;
}

namespace Metagame {

// The view record of one research subject.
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

    bool HasNews() const { return IsUnlockAndNotOpened(); }

    // Id and item type of its research row.
    std::string ID;
    MetagameTablesData::ItemType ItemType = MetagameTablesData::ItemType::Unknown;
    std::function<bool()> HasNewsCallback;

    Laboratory::ResearchItemState State = Laboratory::ResearchItemState::Lock;
    const MetagameTablesData::InventoryItems::ResearchItem* Item = nullptr;
    std::int32_t ModifiedParamValue = 0;
    ::Metagame::Price Price;
    Runtime::DateTime CompleteResearchTime;
    float PricePreMinute = 0.0f;
    // The subject button's action, by state: start, finish now, collect, or finish the other running research.
    std::function<void()> UseItemAction;
    std::function<void()> SeenNewsAction;
};

} // namespace Metagame
