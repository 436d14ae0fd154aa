/*
 * Rolls the contents of an opened chest and answers the questions around it: whether storage has
 * room, what ending the wait costs and which table row applies. GenerateChestItemSet looks the
 * chest up by item ID, then appends currencies, one weighted bundle and cards to the caller's set;
 * the inventory is read, not changed. Random choices all go through Draw on one shared generator,
 * so adding, dropping or reordering a roll shifts the rolls after it. Returned row pointers refer
 * into the tables and last only as long as those rows.
 */
#include "data/chests/ChestUtils.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/views/ChestFillingInfo.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TimeSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Metagame::Chests {

namespace {

using Inventory::OpenChestItemInfo;
using Inventory::OpenChestItemType;
using MetagameTablesData::ItemType;
using MetagameTablesData::MetagameDataUtils;
using MetagameTablesData::Chests::AdsSpeedUpLevelData;
using MetagameTablesData::Chests::ChestData;
using MetagameTablesData::Chests::ChestPoolData;
using MetagameTablesData::Chests::ChestPoolSetData;
using MetagameTablesData::InventoryItems::ICardData;
using MetagameTablesData::InventoryItems::InventoryItem;
using MetagameTablesData::InventoryItems::LaboratoryItem;

// Callers rely on an exclusive upper bound: the card pick uses the result as an index with the
// list's size as max, so a list of 3 must give 0, 1 or 2.
int Draw(int min, int max) {
    return Runtime::Random::Shared().Range(min, max);
}

// The switch lists each filter and has no default, which lets a compiler warn when a new filter is
// added. All leaves the switch and shares the final return with any value outside the enum.
HeroType FilterHero(ChestUtils::CardFilterType filter) {
    switch (filter) {
    case ChestUtils::CardFilterType::Alesha:
        return HeroType::Alesha;
    case ChestUtils::CardFilterType::Dobrynya:
        return HeroType::Dobrynya;
    case ChestUtils::CardFilterType::Ilya:
        return HeroType::Ilya;
    case ChestUtils::CardFilterType::All:
        break;
    }
    return HeroType::All;
}

// Works in two steps: the card currency gives the card's item type, and that gives the type of
// equipment the cards upgrade.
ItemType EquipmentItemType(CurrencyType cardCurrency) {
    return MetagameDataUtils::GetEquipmentItemTypeByCurrencyType(
        MetagameDataUtils::GetItemTypeByCurrencyType(cardCurrency));
}

// Pairs a card kind with the player's inventory entry for it. The entry is borrowed, and a
// candidate lives only during one AddItemFromCardPool call.
struct Candidate {
    CurrencyType currency;
    const InventoryItem* entry;
};

// The real helpers behind the interface that the battle and the chest pop-up hold.
class SharedChestUtils final : public IChestUtils {
public:
    void GenerateChestItemSet(const MetagameTablesData::MetagameData& tables, const Inventory::Inventory& inventory,
                              std::string_view chestItemID, Inventory::InventoryItemSet& set) override {
        ChestUtils::GenerateChestItemSet(tables, inventory, chestItemID, set);
    }
    std::shared_ptr<ChestFillingInfo> MakeChestFillingInfo(const ChestData& chest) override {
        return std::make_shared<ChestFillingInfo>(chest, nullptr);
    }
    // The float result of the static function widens to double here, so the interface offers no
    // more precision than a float has.
    double PriceRefresh(std::int64_t unlockedTicks, float pricePerMinute, const PriceAction& refreshAction,
                        const PriceAction& buyAction, const std::function<void()>& closeAction) override {
        return ChestUtils::PriceRefresh(unlockedTicks, pricePerMinute, refreshAction, buyAction, closeAction);
    }
};

} // namespace

// An ID that is unknown, or that belongs to something other than a chest, leaves the set
// untouched. Otherwise entries are appended in the order of the calls below, after whatever the
// set already held.
void ChestUtils::GenerateChestItemSet(const MetagameData& metagameData, const Inventory::Inventory& inventory,
                                      std::string_view chestItemID, InventoryItemSet& set) {
    const ChestData* chest = GetCatalogueChestData(metagameData, chestItemID);
    if (chest == nullptr) {
        return;
    }
    set.chestLevel = chest->ChestLevel();
    set.chestIcon = chest->Icon();
    // Gold passes the same number as both bounds, so unlike the currencies after it, it has no
    // spread.
    AddCurrencyToSet(metagameData, inventory, CurrencyType::Gold, chest->Gold(), chest->Gold(), set);
    AddCurrencyToSet(metagameData, inventory, CurrencyType::Emerald, chest->MinEmerald(), chest->MaxEmerald(), set);
    AddCurrencyToSet(metagameData, inventory, CurrencyType::Scrolls, chest->MinScrolls(), chest->MaxScrolls(), set);
    AddCurrencyToSet(metagameData, inventory, CurrencyType::LotteryTickets, chest->MinLotteryTickets(),
                     chest->MaxLotteryTickets(), set);
    const InventoryItem* herbage = inventory.GetItemByCurrencyType(CurrencyType::Herbage);
    // Room is tested on the count before opening, and the drawn amount is not cut to fit: with 990
    // of 1000 stored, a draw of 50 is appended as 50. A count equal to the limit skips the roll
    // altogether.
    if (herbage != nullptr && herbage->Count() < inventory.HerbageStorageLimit()) {
        AddCurrencyToSet(metagameData, inventory, CurrencyType::Herbage, chest->GetMinHerbage(), chest->GetMaxHerbage(),
                         set);
    }
    const InventoryItem* metal = inventory.GetItemByCurrencyType(CurrencyType::Metal);
    if (metal != nullptr && metal->Count() < inventory.MetalStorageLimit()) {
        AddCurrencyToSet(metagameData, inventory, CurrencyType::Metal, chest->GetMinMetal(), chest->GetMaxMetal(), set);
    }
    AddItemFromChestPool(metagameData, inventory, chest->ChestPoolID(), set);
    // Both counts must be at least 1, so a chest without cards makes no card rolls.
    if (chest->CardKindsCount() >= 1 && chest->TotalCardCount() >= 1) {
        AddItemFromCardPool(metagameData, inventory, chest->TotalCardCount(), chest->CardKindsCount(),
                            chest->CardFilter(), set);
    }
}

void ChestUtils::AddCurrencyToSet(const MetagameData& metagameData, const Inventory::Inventory& inventory,
                                  CurrencyType currencyType, std::int32_t min, std::int32_t max,
                                  InventoryItemSet& set) {
    // The currency is resolved to the player's entry and then to its game item, which supplies the
    // item type. If either is absent the function returns before drawing and uses up no random
    // number.
    const InventoryItem* entry = inventory.GetItemByCurrencyType(currencyType);
    const auto* item = entry == nullptr ? nullptr : metagameData.GetGameItem(entry->ID());
    if (item == nullptr) {
        return;
    }
    const std::int32_t amount = Draw(min, max);
    // A draw of 0 is a valid outcome, for instance for a chest whose bounds are both 0, and adds
    // no empty entry to the set.
    if (amount < 1) {
        return;
    }
    set.inventoryItems.emplace_back(OpenChestItemType::Item, item->GetItemType(), entry->ID(), amount);
}

// Picks one row of the pool by weight, then appends every item of the set that row names. Weights
// are relative to their sum and need not add up to 100.
void ChestUtils::AddItemFromChestPool(const MetagameData& metagameData, const Inventory::Inventory&,
                                      std::string_view poolID, InventoryItemSet& set) {
    const std::vector<const ChestPoolData*> rows = GetPoolRows(metagameData, poolID);
    std::int32_t total = 0;
    for (const ChestPoolData* row : rows) {
        total += row->SetWeight();
    }
    // The first row whose running weight reaches r: with 50/50 the first row takes 0..50, 51 draws of 100.
    std::int32_t r = Draw(0, total);
    const ChestPoolData* chosen = nullptr;
    for (const ChestPoolData* row : rows) {
        // Subtracting weights until r is no longer positive finds the row. With weights 20, 30 and
        // 50 and r at 35, the first row leaves 15 and the second -15, so the second is chosen.
        r -= row->SetWeight();
        if (r <= 0) {
            chosen = row;
            break;
        }
    }
    // Reached with nothing chosen when the pool has no rows, for example because the ID matches
    // none.
    if (chosen == nullptr) {
        return;
    }
    for (const ChestPoolSetData* bundleItem : GetPoolSetRows(metagameData, chosen->SetID())) {
        const auto* item = metagameData.GetGameItem(bundleItem->ItemID());
        // A set row without a game item is skipped on its own; the rest of the bundle is still
        // appended.
        if (item == nullptr) {
            continue;
        }
        // Only laboratory items bring their own icon. The cast gives null for other data, and for
        // null data too, and the entry then carries a null icon.
        const auto* laboratory = dynamic_cast<const LaboratoryItem*>(item->GetItemData());
        set.inventoryItems.emplace_back(OpenChestItemType::Item, item->GetItemType(),
                                        laboratory == nullptr ? nullptr : laboratory->IconLowSprite(),
                                        bundleItem->ItemID(), bundleItem->Count());
    }
}

// Splits the cards over several kinds, favouring the kinds in the lowest band, and adds to each
// entry the progress of the equipment it upgrades. Progress uses the count held before the chest
// is opened.
void ChestUtils::AddItemFromCardPool(const MetagameData& metagameData, const Inventory::Inventory& inventory,
                                     std::int32_t totalCardCount, std::int32_t cardKindsCount, CardFilterType filter,
                                     InventoryItemSet& set) {
    // A hero filter leaves at most the hero's sword, armour and shoulder cards.
    const std::int32_t kinds = filter != CardFilterType::All && cardKindsCount > 3 ? 3 : cardKindsCount;
    std::vector<Candidate> candidates;
    for (CurrencyType currency : metagameData.CardTypes) {
        if (!CheckFilter(filter, currency)) {
            continue;
        }
        // A kind with no entry in the inventory never becomes a candidate, so it cannot be drawn.
        if (const InventoryItem* entry = inventory.GetItemByCurrencyType(currency)) {
            candidates.push_back({currency, entry});
        }
    }
    // Must come before the division below, which would otherwise divide by zero.
    if (kinds < 1) {
        return;
    }
    const std::int32_t per = totalCardCount / kinds;
    // The remainder goes out one card at a time to the first draws. For 10 cards over 3 kinds, per
    // is 3 and rest is 1, so the draws are worth 4, 3 and 3.
    const std::int32_t rest = totalCardCount - kinds * per;
    for (std::int32_t draw = 0; draw < kinds; ++draw) {
        const std::int32_t count = per + (draw < rest ? 1 : 0);
        // The least advanced kinds first, recomputed per draw over what is left.
        std::vector<std::size_t> shortList;
        // Here -1 means no band held yet. It cannot clash with a real one, because a candidate
        // whose band is -1 is skipped before the comparison.
        std::int32_t heldBand = -1;
        for (std::size_t index = 0; index < candidates.size(); ++index) {
            const std::int32_t band =
                metagameData.GetCardPoolID(candidates[index].currency, candidates[index].entry->Count());
            if (band == -1) {
                continue;
            }
            // A lower band restarts the list and an equal one extends it. Bands 2, 0, 1, 0 give
            // first {0}, then {1}, skip index 2 and end as {1, 3}.
            if (heldBand == -1 || band < heldBand) {
                shortList.assign(1, index);
                heldBand = band;
            } else if (band == heldBand) {
                shortList.push_back(index);
            }
        }
        // No band fits: these cards are lost (the sample tables are balanced on it).
        if (shortList.empty()) {
            continue;
        }
        // The list holds positions in candidates, so the draw goes through it to get a position
        // that the erase at the end of the loop can use.
        const std::size_t picked =
            shortList[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(shortList.size())))];
        const Candidate candidate = candidates[picked];
        const std::int32_t held = candidate.entry->Count();
        const ItemType equipmentType = EquipmentItemType(candidate.currency);
        const InventoryItem* target = nullptr;
        std::int32_t progress = 0;
        std::int32_t goal = 0;
        for (const InventoryItem* entry : inventory.GetItemsByType(equipmentType)) {
            // Set before the range test on purpose: if no entry's range contains the held count,
            // the last entry stays as the target, with progress and goal at 0.
            target = entry;
            const auto* item = metagameData.GetGameItem(entry->ID());
            const auto* cards = item == nullptr ? nullptr : dynamic_cast<const ICardData*>(item->GetItemData());
            // An entry covers the counts from its before amount up to, but not including, before
            // plus its own amount. With 20 before and 10 needed, holding 25 gives progress 5 of
            // 10, while 30 belongs to another entry.
            if (cards != nullptr && cards->GetBeforeAmountCards() <= held &&
                held - cards->GetBeforeAmountCards() < cards->GetAmountCards()) {
                progress = held - cards->GetBeforeAmountCards();
                goal = cards->GetAmountCards();
                break;
            }
        }
        // With no equipment of this type in the inventory there is nothing to show progress for,
        // so this share of the cards is not appended.
        if (target != nullptr) {
            const auto* cardItem = metagameData.GetGameItem(candidate.entry->ID());
            set.inventoryItems.emplace_back(OpenChestItemType::Card,
                                            cardItem == nullptr
                                                ? MetagameDataUtils::GetItemTypeByCurrencyType(candidate.currency)
                                                : cardItem->GetItemType(),
                                            candidate.entry->ID(), count, progress, goal, equipmentType, target->ID());
        }
        // One chest never gives a card kind twice, appended or not.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(picked));
    }
}

// Cards name no hero themselves, so the hero is taken from the equipment they upgrade and compared
// with the filter's hero.
bool ChestUtils::CheckFilter(CardFilterType filter, CurrencyType currencyType) {
    if (filter == CardFilterType::All) {
        return true;
    }
    return MetagameDataUtils::GetHeroTypeByItemType(EquipmentItemType(currencyType)) == FilterHero(filter);
}

// A count equal to the limit already counts as full: 500 of 500 has no room, 499 does.
ChestUtils::StorageFillType ChestUtils::GetStorageFillType(const Inventory::Inventory& inventory) {
    const std::int32_t herbage = inventory.GetCarrencyCount(CurrencyType::Herbage, 0);
    const std::int32_t metal = inventory.GetCarrencyCount(CurrencyType::Metal, 0);
    const bool herbageRoom = herbage < inventory.HerbageStorageLimit();
    const bool metalRoom = metal < inventory.MetalStorageLimit();
    if (herbageRoom && metalRoom) {
        return StorageFillType::NotFull;
    }
    if (!herbageRoom && !metalRoom) {
        return StorageFillType::AllFull;
    }
    // Exactly one of the two has room at this point, so room for herbage means that metal is the
    // full one.
    return herbageRoom ? StorageFillType::MetalFull : StorageFillType::HerbageFull;
}

// Reports a full storage only if this chest could add to it: with metal full, a chest without
// metal gives NotFull. When both are full and the chest gives just one of them, the answer is
// still AllFull.
ChestUtils::StorageFillType ChestUtils::CheckSpace(const MetagameData& metagameData,
                                                   const Inventory::Inventory& inventory,
                                                   std::string_view chestItemID) {
    const auto chest = std::find_if(metagameData.Chests.begin(), metagameData.Chests.end(),
                                    [chestItemID](const ChestData& row) { return row.ID() == chestItemID; });
    // Only the Chests table is searched, without the catalogue lookup that GetChestData falls back
    // on, so an ID absent from the table reads as having space.
    if (chest == metagameData.Chests.end()) {
        return StorageFillType::NotFull;
    }
    const StorageFillType fill = GetStorageFillType(inventory);
    if (chest->GetMaxMetal() > 0 && (fill == StorageFillType::MetalFull || fill == StorageFillType::AllFull)) {
        return fill;
    }
    if ((fill == StorageFillType::HerbageFull || fill == StorageFillType::AllFull) && chest->GetMaxHerbage() >= 1) {
        return fill;
    }
    return StorageFillType::NotFull;
}

// Rounds down, so a started unit is not charged: 7.5 minutes at 0.5 per minute is 3.75 and costs
// 3, and anything below 1 costs 0.
std::int32_t ChestUtils::CalculationOpenChestPrice(double minutes, float pricePerMinute) {
    return static_cast<std::int32_t>(std::floor(minutes * static_cast<double>(pricePerMinute)));
}

// Gives the seconds until the remaining time reaches the next lower multiple of the time one price
// unit lasts. At 2 per minute a unit lasts 30 seconds, so 100 seconds left gives 10.
float ChestUtils::GetRefreshPriceSeconds(float totalSeconds, float pricePerMinute) {
    // Halves to even, as the default rounding mode does.
    auto step = static_cast<std::int32_t>(std::nearbyint(60.0f / pricePerMinute));
    // From 120 per minute upwards the rounded step is 0, which would make the integer division
    // below divide by zero.
    if (step <= 0) {
        step = 1;
    }
    const auto whole = static_cast<std::int32_t>(totalSeconds);
    const auto steps = static_cast<float>(whole / step * step);
    const float tolerance = std::max(1e-6f * std::max(std::fabs(steps), std::fabs(totalSeconds)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    // On a boundary the subtraction would give a wait of about 0. A full step is returned instead:
    // 90 seconds left with a step of 30 gives 30. The tolerance grows with the size of the numbers
    // to absorb float rounding.
    if (totalSeconds > 0.0f && std::fabs(steps - totalSeconds) <= tolerance) {
        return static_cast<float>(step);
    }
    return totalSeconds - steps;
}

// Reports the current price through the callbacks and returns the seconds to wait before
// refreshing again, or 0 once it has closed. Any callback may be empty. With a non-empty price,
// refreshAction runs before buyAction.
float ChestUtils::PriceRefresh(std::int64_t unlockedTicks, float pricePerMinute, const PriceAction& refreshAction,
                               const PriceAction& buyAction, const std::function<void()>& closeAction) {
    // An unlock time of 0 counts as no time left, as does one already past, and goes straight to
    // closeAction.
    const std::int64_t remaining =
        unlockedTicks != 0 ? unlockedTicks - Halvo::Core::TimeUtils::GameDateTime::Now().Ticks() : 0;
    if (remaining > 0) {
        const double seconds = static_cast<double>(remaining) / Runtime::TimeSpan::TicksPerSecond;
        const Price price = MetagameDataUtils::GetSpeedUpFloorPrice(static_cast<float>(seconds / 60.0), pricePerMinute);
        if (!price.IsEmpty()) {
            if (refreshAction) {
                refreshAction(price);
            }
            if (buyAction) {
                buyAction(price);
            }
            return GetRefreshPriceSeconds(static_cast<float>(seconds), pricePerMinute);
        }
        // Time is left but the price is empty: buyAction still receives that price, refreshAction
        // is skipped, and control falls through to closeAction.
        if (buyAction) {
            buyAction(price);
        }
    }
    if (closeAction) {
        closeAction();
    }
    return 0.0f;
}

// The Chests table wins over the catalogue when both know the ID. Null comes back only if neither
// has a chest for it.
const ChestData* ChestUtils::GetChestData(const MetagameData& metagameData, std::string_view chestItemID) {
    const auto chest = std::find_if(metagameData.Chests.begin(), metagameData.Chests.end(),
                                    [chestItemID](const ChestData& row) { return row.ID() == chestItemID; });
    return chest != metagameData.Chests.end() ? &*chest : GetCatalogueChestData(metagameData, chestItemID);
}

const ChestData* ChestUtils::GetCatalogueChestData(const MetagameData& metagameData, std::string_view chestItemID) {
    const auto* item = metagameData.GetGameItem(chestItemID);
    // The cast also gives null for an item that exists but is no chest, so callers need just one
    // null check.
    return item == nullptr ? nullptr : dynamic_cast<const ChestData*>(item->GetItemData());
}

// Keeps table order, which the weighted pick depends on when it walks the rows.
std::vector<const ChestPoolData*> ChestUtils::GetPoolRows(const MetagameData& metagameData, std::string_view poolID) {
    std::vector<const ChestPoolData*> rows;
    // Must loop by reference: the stored addresses have to be those of the table's rows, not of a
    // loop copy that is gone after each pass.
    for (const ChestPoolData& row : metagameData.ChestPools) {
        if (row.PoolID() == poolID) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// The ID is not unique in this table: the rows that share it form one bundle, and an unknown ID
// gives an empty list.
std::vector<const ChestPoolSetData*> ChestUtils::GetPoolSetRows(const MetagameData& metagameData,
                                                                std::string_view setID) {
    std::vector<const ChestPoolSetData*> rows;
    for (const ChestPoolSetData& row : metagameData.ChestPoolSets) {
        if (row.ID() == setID) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// Needs an exact level match. If a level occurs twice the first row is used, and a level outside
// the table gives null.
const AdsSpeedUpLevelData* ChestUtils::GetAdsSpeedUpLevelData(const MetagameData& metagameData,
                                                              std::int32_t speedUpLevel) {
    for (const AdsSpeedUpLevelData& row : metagameData.AdsSpeedUpLevels) {
        if (row.SpeedUpLevel() == speedUpLevel) {
            return &row;
        }
    }
    return nullptr;
}

// Takes the last row in table order that qualifies, so the rows need to ascend by requirement.
// With requirements 0, 5 and 10, 11 missions give the third row, 10 the second and 0 gives null,
// because the comparison is strict.
const AdsSpeedUpLevelData* ChestUtils::GetAdsSpeedUpLevelByMissions(const MetagameData& metagameData,
                                                                    std::int32_t finishedMissions) {
    const AdsSpeedUpLevelData* found = nullptr;
    for (const AdsSpeedUpLevelData& row : metagameData.AdsSpeedUpLevels) {
        if (row.RequirementMission() < finishedMissions) {
            found = &row;
        }
    }
    return found;
}

// The instance is created on the first call, which the language makes thread-safe, and lives until
// the program ends. Callers get a reference and must not delete it.
IChestUtils& ChestUtils::Shared() {
    static SharedChestUtils shared;
    return shared;
}

} // namespace Metagame::Chests
