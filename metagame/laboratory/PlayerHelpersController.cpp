/*
 * Turns a player helper's inventory entry and table rows into one view record and hands it to the
 * UI controller, with callbacks through which the UI equips, upgrades and opens that helper. After
 * Init the inventory drives the flow: a change to an ability or a currency leads back to the
 * refresh of the helpers it concerns, which builds their records anew. An entry's Count serves as
 * its level, the index into the item's rows. Records are not kept here, so a change reaches the
 * screen by marking an entry modified. Init has to run before Dispose, which clears the pointers
 * it uses.
 */
#include "metagame/laboratory/PlayerHelpersController.h"

#include "data/inventory/Inventory.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperAbilityData.h"
#include "data/tables/PlayerHelperData.h"
#include "data/views/PlayerHelperItemInfo.h"
#include "ui/metagame/MetaGameUIController.h"

#include <memory>
#include <optional>
#include <string>

namespace Metagame::Laboratory {

namespace {

using MetagameTablesData::ItemType;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// The row after `level`, none at the top.
template <class Row> const Row* NextRow(const MetagameTablesData::InventoryItems::GameItem& item, std::int32_t level) {
    // Levels index the rows from 0: with 3 rows, level 1 gives row 2, while level 2 gives nullptr
    // because 2 + 1 is not below 3. The check keeps GetItemData from being asked for an index past
    // the end.
    if (level + 1 >= static_cast<std::int32_t>(item.ItemDataList().size()))
        return nullptr;
    // A row of another type also comes back as nullptr, which callers treat like the top level.
    return dynamic_cast<const Row*>(item.GetItemData(level + 1));
}

} // namespace

PlayerHelpersController::PlayerHelpersController(MetagameTablesData::MetagameData* metagameData,
                                                 Inventory::Inventory* inventory,
                                                 UI::Metagame::MetaGameUIController* metagameUIController)
    : _metagameData(metagameData)
    , _inventory(inventory)
    , _metagameUIController(metagameUIController) {}

void PlayerHelpersController::Init() {
    // The lambdas capture this, so the controller must stay alive for as long as the inventory may
    // call them.
    _inventory->RegisterRefrefreshByItemType(
        ItemType::PlayerHelperItem, [this](InventoryItem* entry, GameItem* item) { RefreshHelperItem(entry, item); });
    _inventory->RegisterRefrefreshByItemType(
        ItemType::PlayerHelperAbilityItem,
        [this](InventoryItem* entry, GameItem* item) { RefreshHelperAbilityItem(entry, item); });
    // One handler serves the three currencies, because a changed balance can alter what is
    // affordable and with it the news indicator of any helper.
    const auto currency = [this](InventoryItem* entry, GameItem* item) { RefreshCurrencyItem(entry, item); };
    for (const ItemType type : {ItemType::CurrencyGold, ItemType::CurrencyDarkCrystals, ItemType::CurrencyPlayerHelper})
        _inventory->RegisterRefrefreshByItemType(type, currency);
}

// A null _inventory marks the controller as disposed: the refreshers and the equip, upgrade and
// open actions test it and return, so a callback still held by a view record does nothing.
void PlayerHelpersController::Dispose() {
    _metagameData = nullptr;
    _inventory = nullptr;
    _metagameUIController = nullptr;
}

const MetagameTablesData::PlayerHelpers::PlayerHelperData*
PlayerHelpersController::ShownRow(const InventoryItem& entry, const GameItem& item) const {
    const auto* row = dynamic_cast<const PlayerHelperData*>(item.GetItemData(entry.Count()));
    // A row without an asset bundle has nothing to show, so the helper gets no record at all.
    if (row == nullptr || row->AssetBundle().empty())
        return nullptr;
    // The "default" bundle is exempt from the loading check; a row naming another bundle stays
    // hidden while NeedLoadContent holds.
    if (row->AssetBundle() != "default" && _metagameData->NeedLoadContent())
        return nullptr;
    return row;
}

std::int32_t PlayerHelpersController::PlayerLevel() const {
    return _inventory->GetCarrencyCount(CurrencyType::PlayerLevel, 0);
}

// Builds the whole record from scratch on each call. A helper hidden by ShownRow returns before
// anything is sent, so the UI is not told about it.
void PlayerHelpersController::RefreshHelperItem(InventoryItem* entry, GameItem* item) {
    if (entry == nullptr || item == nullptr || _inventory == nullptr)
        return;
    const PlayerHelperData* row = ShownRow(*entry, *item);
    if (row == nullptr)
        return;
    auto info = std::make_shared<PlayerHelperItemInfo>();
    info->InvItem = entry;
    info->Item = row;
    info->NextItem = NextRow<PlayerHelperData>(*item, entry->Count());
    info->PlayerLevelRequirement = GetPlayerLevelRequirement(row);

    info->InvAbilityItem = _inventory->GetItem(row->PlayerHelperAbilityID());
    const GameItem* abilityItem = _metagameData->GetGameItem(row->PlayerHelperAbilityID());
    // Both the owned ability entry and its table item are needed to find a level. If either is
    // absent, AbilityItem and AbilityNextItem are left unset, and the code below checks for that.
    if (info->InvAbilityItem != nullptr && abilityItem != nullptr) {
        const std::int32_t abilityLevel = info->InvAbilityItem->Count();
        info->AbilityItem = dynamic_cast<const PlayerHelperAbilityData*>(abilityItem->GetItemData(abilityLevel));
        info->AbilityNextItem = NextRow<PlayerHelperAbilityData>(*abilityItem, abilityLevel);
    }
    if (info->AbilityItem != nullptr) {
        const std::optional<InventoryPrice> price = info->AbilityItem->GetUpgradePrice();
        if (price && !price->Currencies().empty()) {
            // Only the first currency of the price is offered. Its ID is copied into the callback
            // because the price is a local, and the entry is looked up at call time so the view
            // gets the current one.
            const std::string currencyID = price->Currencies().front().CurrencyID();
            info->GetCurrencyAbilityItem = [this, currencyID]() -> InventoryItem* {
                return _inventory == nullptr ? nullptr : _inventory->GetItem(currencyID);
            };
        }
    }
    info->UseAction = [this](InventoryItem* helper) { Use(helper); };
    info->UpgradeAction = [this](InventoryItem* helper, const PlayerHelperData* level) { Upgrade(helper, level); };
    info->UpgradeAbilityAction = [this](InventoryItem* ability, const PlayerHelperAbilityData* level) {
        UpgradeAbility(ability, level);
    };
    info->GetPlayerHelperUpgradeState = [this](const PlayerHelperItemInfo& record) {
        return GetPlayerHelperUpgradeState(record);
    };
    info->OpenItem = [this](InventoryItem* helper) { OpenItem(helper); };
    // This comes after the fields above are filled, since CheckNewsIndicator reads InvItem, Item,
    // NextItem and both ability rows from the record.
    info->NewsIndicatorType = CheckNewsIndicator(*info);
    _metagameUIController->Refresh(EntityType::PlayerHelper, info);
}

// An ability has no record of its own, so its change is shown by refreshing each visible helper
// whose current row names that ability. The helper's row decides the match, so after a level
// change a helper may point to a different ability.
void PlayerHelpersController::RefreshHelperAbilityItem(InventoryItem* abilityEntry, GameItem* /*item*/) {
    if (abilityEntry == nullptr || _inventory == nullptr)
        return;
    for (InventoryItem* helper : _inventory->GetItemsByType(ItemType::PlayerHelperItem)) {
        GameItem* helperItem = _metagameData->GetGameItem(helper->ID());
        const PlayerHelperData* row = helperItem == nullptr ? nullptr : ShownRow(*helper, *helperItem);
        if (row != nullptr && row->PlayerHelperAbilityID() == abilityEntry->ID())
            RefreshHelperItem(helper, helperItem);
    }
}

void PlayerHelpersController::RefreshCurrencyItem(InventoryItem* /*entry*/, GameItem* /*item*/) {
    if (_inventory == nullptr)
        return;
    // One by one: the list form restarts the queue, which this refresh is being run from.
    for (InventoryItem* helper : _inventory->GetItemsByType(ItemType::PlayerHelperItem))
        _inventory->SetModified(helper, false);
}

void PlayerHelpersController::Use(InventoryItem* entry) {
    if (entry != nullptr && _inventory != nullptr)
        _inventory->EquipItem(entry, ItemType::PlayerHelperItem);
}

void PlayerHelpersController::Upgrade(InventoryItem* entry, const PlayerHelperData* row) {
    if (entry == nullptr || row == nullptr || _inventory == nullptr)
        return;
    const std::optional<Price> price = row->GetUpgradePrice();
    // The top row has no step to pay for.
    if (!price)
        return;
    // The reason follows the row's change type: Upgrade is booked as an upgrade, and every other
    // type as an evolution.
    const Reason reason = row->GetChangeType() == MetagameTablesData::PlayerHelpers::ChangeType::Upgrade
                              ? Reason::UpgradePlayerHelperItem
                              : Reason::EvolutionPlayerHelperItem;
    _inventory->UpgradeItem(*price, entry->ID(), reason);
}

void PlayerHelpersController::UpgradeAbility(InventoryItem* abilityEntry, const PlayerHelperAbilityData* row) {
    if (abilityEntry == nullptr || row == nullptr || _inventory == nullptr)
        return;
    const std::optional<InventoryPrice> price = row->GetUpgradePrice();
    if (price)
        _inventory->UpgradeItem(*price, abilityEntry->ID(), Reason::UpgradePlayerHelperItem);
}

// Opening happens once per unlocked helper. The Opened flag is set before the entry is marked
// modified, so the refresh that follows no longer raises the indicator for an unopened helper.
void PlayerHelpersController::OpenItem(InventoryItem* entry) {
    if (entry == nullptr || _inventory == nullptr || !entry->Unlock() || entry->Opened())
        return;
    entry->SetOpened(true);
    _inventory->SetModified(entry, false);
}

// Returns the level still to be reached, or -1 when nothing blocks the player. With a requirement
// of 5, player level 3 gives 5, and level 5 gives -1.
std::int32_t PlayerHelpersController::GetPlayerLevelRequirement(const PlayerHelperData* row) const {
    if (row == nullptr || _inventory == nullptr)
        return -1;
    return PlayerLevel() < row->PlayerLevelRequirement() ? row->PlayerLevelRequirement() : -1;
}

// The order of the checks decides the state: a missing next row wins over an unmet player level,
// which wins over the end of a stage. With Level 10 of MaxLevel 10 and a further row, the result
// is Requirement until the player level suffices, then Evaluation.
PlayerHelperUpgradeState PlayerHelpersController::GetPlayerHelperUpgradeState(const PlayerHelperItemInfo& info) const {
    if (info.NextItem == nullptr || info.Item == nullptr)
        return PlayerHelperUpgradeState::Max;
    if (PlayerLevel() < info.Item->PlayerLevelRequirement())
        return PlayerHelperUpgradeState::Requirement;
    if (info.Item->Level() == info.Item->MaxLevel())
        return PlayerHelperUpgradeState::Evaluation;
    return PlayerHelperUpgradeState::Upgradable;
}

// Picks a single indicator, so the order is a priority: an affordable ability upgrade first, then
// an unopened helper, then an affordable helper upgrade. A locked helper shows none of them.
NewsIndicatorType PlayerHelpersController::CheckNewsIndicator(const PlayerHelperItemInfo& info) const {
    if (info.InvItem == nullptr || !info.InvItem->Unlock())
        return NewsIndicatorType::None;
    // Without a next ability row there is no step to buy, so the price is not looked at.
    if (info.AbilityNextItem != nullptr && info.AbilityItem != nullptr) {
        const std::optional<InventoryPrice> abilityPrice = info.AbilityItem->GetUpgradePrice();
        if (abilityPrice && _inventory->CheckPrice(*abilityPrice))
            return NewsIndicatorType::UpgradeAbilityNewsIndicator;
    }
    if (!info.InvItem->Opened())
        return NewsIndicatorType::OpenedPlayerHelperNewsIndicator;
    if (info.NextItem == nullptr || info.Item == nullptr)
        return NewsIndicatorType::None;
    const std::optional<Price> price = info.Item->GetUpgradePrice();
    if (!price || !_inventory->CheckPrice(*price))
        return NewsIndicatorType::None;
    // An affordable upgrade that the player's level does not yet allow raises no indicator, in
    // line with the Requirement state.
    if (PlayerLevel() < info.Item->PlayerLevelRequirement())
        return NewsIndicatorType::None;
    return NewsIndicatorType::UpgradePlayerHelperNewsIndicator;
}

} // namespace Metagame::Laboratory
