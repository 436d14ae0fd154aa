#pragma once

#include "data/models/EntityType.h"
#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "data/tables/PriceType.h"
#include "data/views/BaseRefreshInfo.h"
#include "platform/runtime/Delegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Metagame {
class ChestFillingInfo;
namespace MetagameTablesData {
class ItemsPackData;
namespace InventoryItems {
class GameItem;
class InventoryItem;
} // namespace InventoryItems
} // namespace MetagameTablesData
} // namespace Metagame

namespace Metagame::Store {

// What the store's products and their view records ask of the store: the window slots' callbacks, the purchases
// and the free chest's timer.
class IStoreProductProvider {
public:
    // The refresh registry's callback type.
    using SlotRefresher = Runtime::Delegate<void(const std::shared_ptr<BaseRefreshInfo>&)>;
    using ItemRefresher = std::function<void(MetagameTablesData::InventoryItems::InventoryItem*,
                                             MetagameTablesData::InventoryItems::GameItem*)>;

    virtual ~IStoreProductProvider() = default;

    // The callbacks registered for a window slot now; empty when none.
    virtual SlotRefresher GetEntityTypeRefresher(EntityType entityType) const = 0;
    virtual void BuyChest(const std::string& itemID, const Price& price) = 0;
    // The same; `action` runs once the chest was granted.
    virtual void BuyChest(const std::string& itemID, const Price& price, std::function<void()> action) = 0;
    virtual void BuyItemsPack(const MetagameTablesData::ItemsPackData& itemsPackData, const Price& price) = 0;
    // Game-clock ticks from which the free chest can be taken again.
    virtual std::int64_t GetUnlockFreechestTime() const = 0;
    virtual void SetFreeChestUnlockedTicks(std::int64_t ticks) = 0;
    // The contents preview of a chest with its button; none without a chest row of that id.
    virtual std::shared_ptr<ChestFillingInfo>
    GetChestFillingInfo(const std::string& ItemID, MetagameTablesData::PriceType priceType, const Price& price) = 0;
    // Runs `refreshAction` on inventory changes of items of that type.
    virtual void RegisterRefrefreshByItemType(MetagameTablesData::ItemType itemType, ItemRefresher refreshAction) = 0;
};

} // namespace Metagame::Store
