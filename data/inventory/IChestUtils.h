#pragma once

#include "data/inventory/InventoryItemSet.h"
#include "data/models/Price.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Metagame {
class ChestFillingInfo;
}

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::MetagameTablesData::Chests {
class ChestData;
}

namespace Metagame::Chests {

// What the battle and the chest views use of the chest helpers: ChestUtils::Shared() (data/chests) is the game's
// own, which they fall back on; tests may set others.
class IChestUtils {
public:
    using PriceAction = std::function<void(const Metagame::Price&)>;

    virtual ~IChestUtils() = default;

    // Fills the set with the chest's drawn contents; nothing for an unknown or non-chest item.
    virtual void GenerateChestItemSet(const MetagameTablesData::MetagameData& tables,
                                      const Inventory::Inventory& inventory, std::string_view chestItemID,
                                      Inventory::InventoryItemSet& set) = 0;
    // The preview of what a chest row may give (a chest outside the slots: no button).
    virtual std::shared_ptr<ChestFillingInfo>
    MakeChestFillingInfo(const MetagameTablesData::Chests::ChestData& chest) = 0;
    // The speed-up price of a chest unlocking until `unlockedTicks` (floor of the minutes left times
    // `pricePerMinute`, in emeralds). While it has a currency it goes to `refreshAction` and `buyAction` and the
    // answer is the seconds until it next changes; once no time is left or the price is empty `closeAction` runs
    // and the answer is 0. Missing actions are skipped.
    virtual double PriceRefresh(std::int64_t unlockedTicks, float pricePerMinute, const PriceAction& refreshAction,
                                const PriceAction& buyAction, const std::function<void()>& closeAction) = 0;
};

} // namespace Metagame::Chests
