#pragma once

#include "data/inventory/IChestUtils.h"
#include "data/inventory/InventoryItemSet.h"
#include "data/inventory/StorageFillType.h"
#include "data/models/CurrencyType.h"
#include "data/models/Price.h"
#include "data/tables/CardFilterType.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData::Chests {
class AdsSpeedUpLevelData;
class ChestPoolData;
class ChestPoolSetData;
} // namespace Metagame::MetagameTablesData::Chests

namespace Metagame::Chests {

// What one chest gives when opened, whether the storages have room for it, and the emerald price of opening early.
// Stateless; draws come from the shared generator (Runtime::Random::Shared), each a uniform integer in [min, max)
// and min itself, drawing nothing, when min == max.
class ChestUtils {
public:
    using MetagameData = MetagameTablesData::MetagameData;
    using InventoryItemSet = Inventory::InventoryItemSet;
    using CardFilterType = MetagameTablesData::Chests::CardFilterType;
    using StorageFillType = Inventory::StorageFillType;
    using PriceAction = std::function<void(const Price&)>;

    ChestUtils() = delete;

    // Fills the set in place: level and icon, gold, emeralds, scrolls, tickets, herbage and metal while their
    // storages have room, a pool bundle, then the cards. Nothing for an id without a catalogue item or chest row.
    static void GenerateChestItemSet(const MetagameData& metagameData, const Inventory::Inventory& inventory,
                                     std::string_view chestItemID, InventoryItemSet& set);
    // Appends one entry of the currency when the amount drawn in [min, max) is at least 1.
    static void AddCurrencyToSet(const MetagameData& metagameData, const Inventory::Inventory& inventory,
                                 CurrencyType currencyType, std::int32_t min, std::int32_t max, InventoryItemSet& set);
    // Picks one bundle of the pool by weight and appends its laboratory items.
    static void AddItemFromChestPool(const MetagameData& metagameData, const Inventory::Inventory& inventory,
                                     std::string_view poolID, InventoryItemSet& set);
    // Spreads the cards over card kinds drawn from the least advanced band, one entry per kind.
    static void AddItemFromCardPool(const MetagameData& metagameData, const Inventory::Inventory& inventory,
                                    std::int32_t totalCardCount, std::int32_t cardKindsCount, CardFilterType filter,
                                    InventoryItemSet& set);
    // Whether a card currency belongs to the filter's hero (every card currency passes All).
    static bool CheckFilter(CardFilterType filter, CurrencyType currencyType);

    static StorageFillType GetStorageFillType(const Inventory::Inventory& inventory);
    // The storage fill that matters for this chest's herbage and metal; NotFull for an unknown chest.
    static StorageFillType CheckSpace(const MetagameData& metagameData, const Inventory::Inventory& inventory,
                                      std::string_view chestItemID);

    static std::int32_t CalculationOpenChestPrice(double minutes, float pricePerMinute);
    // Seconds until a per-minute price for `totalSeconds` next drops by one emerald. At 120 emeralds a minute or
    // more one emerald buys under half a second: it then steps by one second.
    static float GetRefreshPriceSeconds(float totalSeconds, float pricePerMinute);
    // One step of a live open-now price for a timer ending at `unlockedTicks` (device clock): while the price has
    // a currency it goes to `refreshAction` and `buyAction` and the answer is the wait until it next drops; else
    // `buyAction` gets the empty price, `closeAction` runs and the answer is 0. Missing actions are skipped.
    static float PriceRefresh(std::int64_t unlockedTicks, float pricePerMinute, const PriceAction& refreshAction,
                              const PriceAction& buyAction, const std::function<void()>& closeAction);

    // Table lookups.
    // The first chest row of that id, else the chest row of its catalogue item; null when neither.
    static const MetagameTablesData::Chests::ChestData* GetChestData(const MetagameData& metagameData,
                                                                     std::string_view chestItemID);
    // The chest row that is the catalogue item's data; null for an unknown id or another kind of item.
    static const MetagameTablesData::Chests::ChestData* GetCatalogueChestData(const MetagameData& metagameData,
                                                                              std::string_view chestItemID);
    static std::vector<const MetagameTablesData::Chests::ChestPoolData*> GetPoolRows(const MetagameData& metagameData,
                                                                                     std::string_view poolID);
    static std::vector<const MetagameTablesData::Chests::ChestPoolSetData*>
    GetPoolSetRows(const MetagameData& metagameData, std::string_view setID);
    static const MetagameTablesData::Chests::AdsSpeedUpLevelData*
    GetAdsSpeedUpLevelData(const MetagameData& metagameData, std::int32_t speedUpLevel);
    // The last level row whose required mission count is below `finishedMissions`; null when none.
    static const MetagameTablesData::Chests::AdsSpeedUpLevelData*
    GetAdsSpeedUpLevelByMissions(const MetagameData& metagameData, std::int32_t finishedMissions);

    // These helpers behind the interface the battle and the chest views hold.
    static IChestUtils& Shared();
};

} // namespace Metagame::Chests
