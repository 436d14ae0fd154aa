/*
 * Turns requests about single items or whole item types into inventory calls, with prices and card
 * figures taken from the catalogue. No state is held here: both the catalogue and the inventory
 * come in as arguments, and count changes go through the inventory together with a reason code.
 * Creating and upgrading look up a data row, cast it to the interface that carries a price and
 * hand that price on. The two card overloads link a card type to its equipment type and compare
 * the card count with thresholds from the equipment rows, one against the present count, the other
 * against a pending increase.
 */
#include "metagame/core/ControllerUtils.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/IncrementCounterInfo.h"
#include "data/tables/BaseUpgradableItem.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/ICreatableItem.h"
#include "data/tables/MetagameDataUtils.h"
#include "services/analytics/HalvoAnalytics.h"

#include <string>

namespace Metagame {

using MetagameTablesData::MetagameDataUtils;
using MetagameTablesData::InventoryItems::EquipmentItem;
using MetagameTablesData::InventoryItems::ICardData;
using MetagameTablesData::InventoryItems::ICreatableItem;
using MetagameTablesData::InventoryItems::IUpgradableItem;

namespace {

// The card figures of a catalogue item's first row, or null when it has none.
const ICardData* CardData(const ControllerUtils::IMetagameData& metagameData, const std::string& id) {
    const auto* item = metagameData.GetGameItem(id);
    return item == nullptr ? nullptr : dynamic_cast<const ICardData*>(item->GetItemData());
}

} // namespace

void ControllerUtils::CreateItem(const IMetagameData& metagameData, Inventory::Inventory& inventory,
                                 std::string_view itemID, std::int32_t count) {
    if (inventory.GetItem(itemID) == nullptr)
        return;
    const GameItem* item = metagameData.GetGameItem(itemID);
    if (item == nullptr)
        return;
    // The cast yields null both for a missing row and for a row that is not creatable, so the one
    // check below covers both cases.
    const auto* creatable = dynamic_cast<const ICreatableItem*>(item->GetItemData());
    if (creatable == nullptr)
        return;
    // Any type other than BombItem is booked under the potion reason, so a new creatable type
    // needs its own branch here.
    const Reason reason = item->GetItemType() == ItemType::BombItem ? Reason::CreateBombItem : Reason::CreatePotionItem;
    inventory.CreateItem(creatable->GetPrice(), itemID, reason, count);
}

void ControllerUtils::UpgradeItem(const IMetagameData& metagameData, Inventory::Inventory& inventory,
                                  std::string_view itemID) {
    const InventoryItem* entry = inventory.GetItem(itemID);
    const GameItem* item = metagameData.GetGameItem(itemID);
    if (entry == nullptr || item == nullptr)
        return;
    // The count is the level, and the row of the current level holds the price of the next one.
    const auto* row = item->GetItemData(entry->Count());
    // The row depends on the entry's count, so a level without a row gives null here and ends the
    // call before anything is paid.
    const auto* upgradable = dynamic_cast<const IUpgradableItem*>(row);
    if (upgradable == nullptr)
        return;
    // The reason follows the class of the row, not the item type: rows that are not EquipmentItem
    // count as production.
    const Reason reason = dynamic_cast<const EquipmentItem*>(row) != nullptr ? Reason::UpgradeEquipmentItem
                                                                             : Reason::UpgradeProductionItem;
    inventory.UpgradeItem(upgradable->GetPrice(), itemID, reason);
}

void ControllerUtils::UnlockItem(Inventory::Inventory& inventory, std::string_view id, Reason reason) {
    using Data::TarvexAnalytics;
    inventory.Unlock(id, reason);
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::UnlockItemEvent))
        ->AddParam(TarvexAnalytics::PlayerLevelParam, inventory.GetCarrencyCount(CurrencyType::PlayerLevel, 0))
        .AddParam(TarvexAnalytics::ItemIDParam, std::string(id))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

void ControllerUtils::RefreshCurrencyCards(const IMetagameData& metagameData, Inventory::Inventory& inventory,
                                           InventoryItem* cardEntry, GameItem* cardItem) {
    if (cardEntry == nullptr || cardItem == nullptr)
        return;
    const ItemType equipmentType = MetagameDataUtils::GetEquipmentItemTypeByCurrencyType(cardItem->GetItemType());
    if (equipmentType == ItemType::Unknown)
        return;
    // Items are opened in inventory order: past the first locked one no card was spent yet.
    bool beforeLocked = true;
    // The loop runs on past the first locked entry because later locked ones still have to be
    // marked modified; the flag merely stops the card check for them.
    for (InventoryItem* entry : inventory.GetItemsByType(equipmentType)) {
        // An entry that is unlocked but not yet opened passes this test, so its cards count as
        // needed too.
        if (!entry->Opened() && !entry->Unlock()) {
            beforeLocked = false;
            inventory.SetModified(entry, false);
            continue;
        }
        if (!beforeLocked)
            continue;
        const ICardData* cards = CardData(metagameData, entry->ID());
        if (cards == nullptr)
            continue;
        // With 30 cards before an item and 20 for the item itself, 50 are needed; a count of 12
        // leads to a correction of 38, while 50 or more is left alone.
        const std::int32_t needed = cards->GetBeforeAmountCards() + cards->GetAmountCards();
        if (cardEntry->Count() < needed)
            inventory.FixCountItem(cardEntry, needed - cardEntry->Count(), Reason::FixAmountCards);
    }
}

void ControllerUtils::RefreshCurrencyCards(const IMetagameData& metagameData, Inventory::Inventory& inventory,
                                           const BaseCounterInfo& info) {
    const auto* increment = dynamic_cast<const IncrementCounterInfo*>(&info);
    if (increment == nullptr)
        return;
    const GameItem* cardItem = nullptr;
    // The first catalogue item of the increment's type stands for the card; later ones of the same
    // type are ignored.
    for (const GameItem* item : metagameData.GetGameItems()) {
        if (item->GetItemType() == increment->ItemType) {
            cardItem = item;
            break;
        }
    }
    InventoryItem* cardEntry = cardItem == nullptr ? nullptr : inventory.GetItem(cardItem->ID());
    if (cardEntry == nullptr)
        return;
    const ItemType equipmentType = MetagameDataUtils::GetEquipmentItemTypeByCurrencyType(cardItem->GetItemType());
    if (equipmentType == ItemType::Unknown)
        return;
    for (InventoryItem* entry : inventory.GetItemsByType(equipmentType)) {
        if (!entry->Opened()) {
            inventory.SetModified(entry, false);
            continue;
        }
        const ICardData* cards = CardData(metagameData, entry->ID());
        if (cards == nullptr)
            continue;
        const std::int32_t before = cards->GetBeforeAmountCards();
        // Both comparisons are strict. With a threshold of 30, a count of 25 and an increment of
        // 10, 35 passes 30 and the item's own card amount is granted; an increment of 5 lands on
        // 30 exactly and grants nothing, nor does a count already at 30.
        if (cardEntry->Count() < before && cardEntry->Count() + increment->Count > before)
            inventory.FixCountItem(cardEntry, cards->GetAmountCards(), Reason::BuyIAPInStore);
    }
}

void ControllerUtils::SetModified(const IMetagameData& metagameData, Inventory::Inventory& inventory,
                                  ItemType itemType) {
    // A type can cover several catalogue items, so the walk does not stop at the first match as
    // the card lookup does.
    for (const GameItem* item : metagameData.GetGameItems()) {
        if (item->GetItemType() == itemType)
            inventory.SetModified(item->ID(), false);
    }
}

} // namespace Metagame
