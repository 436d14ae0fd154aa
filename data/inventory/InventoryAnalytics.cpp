/*
 * Sends analytics reports when an inventory count changes. BuildAnalyticsHooks fills
 * _analyticsEvents, a two-level table from change type and item type to a member function, and
 * SendChangeToAnalytics looks up that table and calls what it finds. A change sent before the
 * table is built, or for a pair it lacks, goes nowhere. Earn and spend hooks meet in
 * SendChangeReport, while a player level gain sends a wide snapshot of the inventory followed by
 * one upgrade-spending report per currency. The senders are const and read counts at the moment
 * they run.
 */
#include "data/inventory/Inventory.h"

#include "data/tables/MetagameDataUtils.h"
#include "data/tables/UpgradableItemType.h"
#include "data/analytics/TarvexAnalytics.h"

#include "core/time/GameDateTime.h"
#include "platform/runtime/Enum.h"
#include "services/analytics/HalvoAnalytics.h"

#include <algorithm>
#include <map>

namespace Metagame::Inventory {

using Data::TarvexAnalytics;
using MetagameTablesData::MetagameDataUtils;
using MetagameTablesData::UpgradableItemType;

namespace {

// The string constants are views, and a view does not convert to std::string implicitly, so an
// owning copy is made here.
std::string Name(std::string_view name) {
    return std::string(name);
}

} // namespace

// The two lists decide what is reported: a type missing from a side has no hook there. Buildings
// and hero gear stand only in Earned, so spending an IlyaWeaponItem sends nothing while earning
// one does.
void Inventory::BuildAnalyticsHooks() {
    static constexpr ItemType Earned[] = {ItemType::CurrencyGold,
                                          ItemType::CurrencyHerbage,
                                          ItemType::CurrencyMetal,
                                          ItemType::CurrencyEmerald,
                                          ItemType::BombItem,
                                          ItemType::PotionItem,
                                          ItemType::CurrencyCommonChest,
                                          ItemType::CurrencyUncommonChest,
                                          ItemType::CurrencyRareChest,
                                          ItemType::CurrencyEpicChest,
                                          ItemType::CurrencyLegendaryChest,
                                          ItemType::HerbageBuilding,
                                          ItemType::MetalBuilding,
                                          ItemType::GemsBuilding,
                                          ItemType::StorageBuilding,
                                          ItemType::LibraryBuilding,
                                          ItemType::AleshaWeaponItem,
                                          ItemType::AleshaArmorItem,
                                          ItemType::AleshaShouldersItem,
                                          ItemType::DobrynyaWeaponItem,
                                          ItemType::DobrynyaArmorItem,
                                          ItemType::DobrynyaShouldersItem,
                                          ItemType::IlyaWeaponItem,
                                          ItemType::IlyaArmorItem,
                                          ItemType::IlyaShouldersItem};
    // These are the first eleven entries of Earned; a new currency has to go into both lists to be
    // reported in both directions.
    static constexpr ItemType Spent[] = {ItemType::CurrencyGold,
                                         ItemType::CurrencyHerbage,
                                         ItemType::CurrencyMetal,
                                         ItemType::CurrencyEmerald,
                                         ItemType::BombItem,
                                         ItemType::PotionItem,
                                         ItemType::CurrencyCommonChest,
                                         ItemType::CurrencyUncommonChest,
                                         ItemType::CurrencyRareChest,
                                         ItemType::CurrencyEpicChest,
                                         ItemType::CurrencyLegendaryChest};
    // Emptying the table first makes a repeated call give the same result and leaves no hook from
    // an earlier set-up.
    _analyticsEvents.clear();
    auto& earn = _analyticsEvents[ChangeType::Earn];
    // Player level has its own sender. It is absent from Earned, so the loop below does not
    // overwrite this hook, and it has no Spend hook.
    earn[ItemType::CurrencyPlayerLevel] = &Inventory::SendLevelUpReport;
    for (ItemType type : Earned) {
        earn[type] = &Inventory::SendEarnReport;
    }
    auto& spend = _analyticsEvents[ChangeType::Spend];
    for (ItemType type : Spent) {
        spend[type] = &Inventory::SendSpendReport;
    }
}

// Dispatches one change to its hook. A null item, an item without a catalogue row, an unknown
// change type or an unlisted item type ends the call quietly, so callers need not filter first.
// The count is handed on as given, sign included.
void Inventory::SendChangeToAnalytics(ChangeType changeType, InventoryItem* item, std::int32_t count, Reason reason) {
    if (item == nullptr) {
        return;
    }
    const GameItem* gameItem = CatalogueItem(*item);
    const auto side = _analyticsEvents.find(changeType);
    if (gameItem == nullptr || side == _analyticsEvents.end()) {
        return;
    }
    // The table is keyed by the catalogue's item type, not by the entry's ID, so different items
    // of one type share a hook. The stored value is a pointer to member and therefore has to be
    // called on this object.
    const auto report = side->second.find(gameItem->GetItemType());
    if (report != side->second.end()) {
        (this->*(report->second))(*gameItem, *item, count, reason);
    }
}

// Hooks share one signature that carries no change type, so this wrapper and SendSpendReport exist
// to supply it.
void Inventory::SendEarnReport(const GameItem& item, const InventoryItem& entry, std::int32_t count,
                               Reason reason) const {
    SendChangeReport(ChangeType::Earn, item, entry, count, reason);
}

void Inventory::SendSpendReport(const GameItem& item, const InventoryItem& entry, std::int32_t count,
                                Reason reason) const {
    SendChangeReport(ChangeType::Spend, item, entry, count, reason);
}

// Builds the report shared by both directions. count is the size of the change, while
// entry.Count() is the stock held when the report is built, so the total includes the change only
// if the caller has applied it already.
void Inventory::SendChangeReport(ChangeType side, const GameItem& item, const InventoryItem& entry, std::int32_t count,
                                 Reason reason) const {
    const bool gems = item.GetItemType() == ItemType::CurrencyEmerald;
    // Two choices give four events: earning CurrencyEmerald picks EarnGemsEvent, and spending a
    // BombItem picks SpendItemEvent. A side other than Earn is treated as spending.
    const std::string_view event = side == ChangeType::Earn
                                       ? (gems ? TarvexAnalytics::EarnGemsEvent : TarvexAnalytics::EarnItemEvent)
                                       : (gems ? TarvexAnalytics::SpendGemsEvent : TarvexAnalytics::SpendItemEvent);
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(Name(event))
        ->AddParam(TarvexAnalytics::ItemIDParam, entry.ID())
        .AddParam(TarvexAnalytics::ItemCountParam, count)
        .AddParam(TarvexAnalytics::ReasonParam, Runtime::EnumName(reason))
        .AddParam(TarvexAnalytics::PlayerLevelParam, GetCarrencyCount(CurrencyType::PlayerLevel, 0))
        .AddParam(TarvexAnalytics::ItemTotalCountParam, entry.Count())
        .AddParam(TarvexAnalytics::ItemTypeParam, Runtime::EnumName(item.GetItemType()))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

// Sums the stock of every catalogue item of one type. It walks _consumables, which
// FirstInitialization fills with potions and bombs only, so another type gives 0.
std::int32_t Inventory::ConsumablesCount(ItemType itemType) const {
    std::int64_t total = 0;
    for (const Consumable& consumable : _consumables) {
        if (consumable.ItemType == itemType) {
            total += _inventoryModel.CountById(consumable.ID);
        }
    }
    // The sum is kept in 64 bits and limited before narrowing: two stocks of 2000000000 add up to
    // 4000000000 and are returned as 2147483647, not as a wrapped negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

// The entry is the player level item, so its count is the level reached. The change amount is
// ignored: a gain of three levels in one call still sends one snapshot, with the final level.
void Inventory::SendLevelUpReport(const GameItem&, const InventoryItem& entry, std::int32_t, Reason reason) const {
    // Time since the game was started, in days with a fraction, so 36 hours gives 1.5. Without a
    // progress model it stays 0.
    float playTime = 0.0f;
    if (_gameProgress != nullptr) {
        playTime = static_cast<float>(
            (Halvo::Core::TimeUtils::GameDateTime::Now() - _gameProgress->startedGameTime()).TotalDays());
    }
    // Currencies, consumables and hero power are read here, one by one, as the report is built.
    // Building levels come from GetItemCount because a building's count serves as its level.
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(Name(TarvexAnalytics::PlayerLevelUpEvent))
        ->AddParam(TarvexAnalytics::PlayerLevelParam, entry.Count())
        .AddParam(TarvexAnalytics::ReasonParam, Runtime::EnumName(reason))
        .AddParam(TarvexAnalytics::GemsParam, GetCarrencyCount(CurrencyType::Emerald, 0))
        .AddParam(TarvexAnalytics::GoldParam, GetCarrencyCount(CurrencyType::Gold, 0))
        .AddParam(TarvexAnalytics::MetalParam, GetCarrencyCount(CurrencyType::Metal, 0))
        .AddParam(TarvexAnalytics::HerbageParam, GetCarrencyCount(CurrencyType::Herbage, 0))
        .AddParam(TarvexAnalytics::ScrollsParam, GetCarrencyCount(CurrencyType::Scrolls, 0))
        .AddParam(TarvexAnalytics::ChestCommonParam, GetCarrencyCount(CurrencyType::ChestCommon, 0))
        .AddParam(TarvexAnalytics::ChestUncommonParam, GetCarrencyCount(CurrencyType::ChestUncommon, 0))
        .AddParam(TarvexAnalytics::ChestRareParam, GetCarrencyCount(CurrencyType::ChestRare, 0))
        .AddParam(TarvexAnalytics::ChestEpicParam, GetCarrencyCount(CurrencyType::ChestEpic, 0))
        .AddParam(TarvexAnalytics::ChestLegendaryParam, GetCarrencyCount(CurrencyType::ChestLegendary, 0))
        .AddParam(TarvexAnalytics::BombCountParam, ConsumablesCount(ItemType::BombItem))
        .AddParam(TarvexAnalytics::PotionCountParam, ConsumablesCount(ItemType::PotionItem))
        .AddParam(TarvexAnalytics::StorageLevelParam, GetItemCount(ItemType::StorageBuilding, 0))
        .AddParam(TarvexAnalytics::FermaLevelParam, GetItemCount(ItemType::HerbageBuilding, 0))
        .AddParam(TarvexAnalytics::MineLevelParam, GetItemCount(ItemType::MetalBuilding, 0))
        .AddParam(TarvexAnalytics::AleshaPowerParam, GetHeroPower(HeroType::Alesha))
        .AddParam(TarvexAnalytics::DobrynyaPowerParam, GetHeroPower(HeroType::Dobrynya))
        .AddParam(TarvexAnalytics::IlyaPowerParam, GetHeroPower(HeroType::Ilya))
        .AddParam(TarvexAnalytics::PlayTimeParam, playTime)
        .AddParam(TarvexAnalytics::CardCountParam, GetCardCount())
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
    SendLevelUpUpgradeReports(entry.Count());
}

// Sends three reports, for gold, metal and herbage, each with one parameter per item type in
// Reported. Prices are gathered once up front, so the statistics are not searched again for each
// currency.
void Inventory::SendLevelUpUpgradeReports(std::int32_t playerLevel) const {
    std::map<ItemType, std::optional<Price>> spent;
    // The enum is walked by number from 0 to DobrynyaShouldersItem inclusive, so each value in
    // that range has to be a real enumerator, and one numbered higher is not collected.
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(UpgradableItemType::DobrynyaShouldersItem);
         ++value) {
        const ItemType type =
            MetagameDataUtils::GetItemTypeByUpgradableItemType(static_cast<UpgradableItemType>(value));
        spent[type] = GetSpendCurrencyToUpgradeCount(type);
    }
    static constexpr ItemType Reported[] = {
        ItemType::MetalBuilding,      ItemType::HerbageBuilding,   ItemType::StorageBuilding,
        ItemType::AleshaWeaponItem,   ItemType::AleshaArmorItem,   ItemType::AleshaShouldersItem,
        ItemType::DobrynyaWeaponItem, ItemType::DobrynyaArmorItem, ItemType::DobrynyaShouldersItem,
        ItemType::IlyaWeaponItem,     ItemType::IlyaArmorItem,     ItemType::IlyaShouldersItem};
    const std::pair<std::string_view, CurrencyType> events[] = {
        {TarvexAnalytics::PlayerLevelUpUpgradeGoldEvent, CurrencyType::Gold},
        {TarvexAnalytics::PlayerLevelUpUpgradeMetalEvent, CurrencyType::Metal},
        {TarvexAnalytics::PlayerLevelUpUpgradeHerbageEvent, CurrencyType::Herbage}};
    for (const auto& [event, currency] : events) {
        auto report = Halvo::Analytics::HalvoAnalytics::facade().Report(Name(event));
        report->AddParam(TarvexAnalytics::PlayerLevelParam, playerLevel);
        for (ItemType type : Reported) {
            // Indexing the map adds an empty price for a type the loop above did not reach, and an
            // empty price becomes a null pointer that counts as 0. The three reports thus carry
            // the same parameters: a price of 300 gold and 50 herbage shows as 300, 0 and 50
            // across them.
            const std::optional<Price>& price = spent[type];
            report->AddParam(Runtime::EnumName(type), GetCurrencyCount(price ? &*price : nullptr, currency));
        }
        report->AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
    }
}

// A missing statistics model and an item with no record both give an empty result. The first
// matching record wins, and its price is returned as a copy, so the caller does not depend on the
// model's storage.
std::optional<Price> Inventory::GetSpendCurrencyToUpgradeCount(ItemType itemType) const {
    if (_upgradeStatistics == nullptr) {
        return std::nullopt;
    }
    for (const UpgradeItemStatistics& statistics : _upgradeStatistics->UpgradeStatistics) {
        if (statistics.ItemType == itemType) {
            return statistics.Price;
        }
    }
    return std::nullopt;
}

// Returns the first entry of the wanted currency and does not add up repeated ones. A null price
// and a currency the price lacks both give 0.
std::int32_t Inventory::GetCurrencyCount(const Price* price, CurrencyType currencyType) {
    if (price == nullptr) {
        return 0;
    }
    for (const PriceCurrency& currency : price->Currencies()) {
        if (currency.GetCurrencyType() == currencyType) {
            return currency.Count();
        }
    }
    return 0;
}

} // namespace Metagame::Inventory
