/*
 * Changes, finds and counts the player's entries over the saved model, which owns the list. Count
 * changes first turn a raw pointer or id into a shared owner and then go through Change, where the
 * effects passed by each operation decide whether hooks, refresh and storyline statistics run.
 * Unlock stays apart because it alters a flag and no count. Queries by item type join the entries
 * with the catalogue, so they need the tables to be set, while currency queries read a separate
 * currency map.
 */
#include "data/inventory/Inventory.h"

#include "data/tables/EquipmentItem.h"
#include "data/tables/MetagameDataUtils.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <utility>

namespace Metagame::Inventory {

using MetagameTablesData::MetagameDataUtils;
using MetagameTablesData::InventoryItems::ICardData;

Inventory::Inventory(InventoryModel& inventoryModel)
    : _inventoryModel(inventoryModel) {}

Inventory::~Inventory() {
    if (_exchangeOffer) {
        _exchangeOffer->Terminate();
    }
}

void Inventory::SetStorageLimits(std::int32_t herbageStorageLimit, std::int32_t metalStorageLimit) {
    _herbageStorageLimit = herbageStorageLimit;
    _metalStorageLimit = metalStorageLimit;
}

// Turns a caller's raw pointer into the owning one by comparing addresses; the pointer itself is
// never dereferenced here.
Inventory::EntryPtr Inventory::Shared(const InventoryItem* entry) const {
    if (entry == nullptr) {
        return nullptr;
    }
    for (const EntryPtr& item : _inventoryModel.Items()) {
        if (item.get() == entry) {
            return item;
        }
    }
    return nullptr;
}

Inventory::EntryPtr Inventory::SharedById(std::string_view id) const {
    for (const EntryPtr& item : _inventoryModel.Items()) {
        if (item->ID() == id) {
            return item;
        }
    }
    return nullptr;
}

// Null also before the tables are set, so callers cannot tell that case from an ID the catalogue
// lacks.
Inventory::GameItem* Inventory::CatalogueItem(const InventoryItem& entry) const {
    return _metagameData == nullptr ? nullptr : _metagameData->GetGameItem(entry.ID());
}

Inventory::GameItem* Inventory::CatalogueItemOrWarn(const InventoryItem& entry) const {
    GameItem* item = CatalogueItem(entry);
    if (item == nullptr) {
        Runtime::Log::Warning("Item with id " + entry.ID() + " leave in GameItems table!");
    }
    return item;
}

// Callers pass a shared pointer of their own, not a reference to the list's element: it keeps an
// erased entry alive for the refresh and reports below, and std::erase does not compare against an
// element it is moving.
void Inventory::Change(const EntryPtr& entry, ChangeType side, std::int32_t count, Reason reason,
                       ChangeEffects effects) {
    if (entry == nullptr || count < 0) {
        return;
    }
    // Hooks come first so that they still see the old count.
    if (effects.hooks) {
        RunPreOperationActions(entry.get(),
                               side == ChangeType::Earn ? InventoryOperationType::Add : InventoryOperationType::Remove,
                               count, reason);
    }
    if (side == ChangeType::Earn) {
        entry->Add(count);
    } else {
        entry->Remove(count);
        // An emptied entry that is not removable stays in the list.
        if (entry->Count() < 1 && entry->Removable()) {
            std::erase(_inventoryModel.Items(), entry);
        }
    }
    if (effects.refresh) {
        // Also an entry just deleted: its views show it emptied.
        Enqueue(entry, false);
    }
    // Not governed by the effects: FixCountItem and newly created entries come through here too.
    SendChangeToAnalytics(side, entry.get(), count, reason);
    if (effects.storyline && _storylineStatistics != nullptr) {
        _storylineStatistics->AddStatistics(side, entry->ID(), count, reason);
    }
}

void Inventory::AddItem(InventoryItem* entry, std::int32_t count, Reason reason) {
    Change(Shared(entry), ChangeType::Earn, count, reason, {.hooks = true, .refresh = true});
}

void Inventory::AddItem(std::string_view itemID, std::int32_t count, Reason reason) {
    if (EntryPtr entry = SharedById(itemID)) {
        Change(entry, ChangeType::Earn, count, reason, {.hooks = true, .refresh = true});
        return;
    }
    // A new entry runs no hook and queues no refresh; a negative count creates nothing.
    if (count < 0) {
        return;
    }
    // A count of 0 still leaves a new entry behind. It joins the list before the change, so
    // whatever Change calls already finds it there.
    auto created = std::make_shared<InventoryItem>(std::string(itemID), 0);
    _inventoryModel.Items().push_back(created);
    Change(created, ChangeType::Earn, count, reason, {});
}

void Inventory::RemoveItem(InventoryItem* entry, std::int32_t count, Reason reason) {
    // Both RemoveItem forms ask for the storyline statistics; the earning operations leave them
    // out.
    Change(Shared(entry), ChangeType::Spend, count, reason, {.hooks = true, .refresh = true, .storyline = true});
}

void Inventory::RemoveItem(std::string_view itemID, std::int32_t count, Reason reason) {
    Change(SharedById(itemID), ChangeType::Spend, count, reason, {.hooks = true, .refresh = true, .storyline = true});
}

void Inventory::Unlock(std::string_view id, Reason changeAmountReason) {
    const EntryPtr entry = SharedById(id);
    if (entry == nullptr) {
        return;
    }
    // The amount is 0 because no count changes. Hooks run before the flag is set and the entry is
    // marked modified after it; an entry already unlocked goes through the same steps.
    RunPreOperationActions(entry.get(), InventoryOperationType::Unlock, 0, changeAmountReason);
    entry->SetUnlock(true);
    SetModified(entry.get(), false);
}

// Adds the item, then may top up the card currency that belongs to its type. A missing link on the
// way (catalogue item, card entry or card data) ends the method with the item already added and no
// top-up.
void Inventory::GiveItem(InventoryItem* entry, std::int32_t count, Reason reason) {
    const EntryPtr held = Shared(entry);
    if (held == nullptr) {
        return;
    }
    // Set before AddItem, so the hooks it runs meet an opened entry.
    held->SetOpened(true);
    AddItem(held.get(), count, reason);
    const GameItem* item = CatalogueItem(*held);
    if (item == nullptr) {
        return;
    }
    const CurrencyType cardCurrency = MetagameDataUtils::GetCurrencyTypeByItemType(
        MetagameDataUtils::GetCurrencyItemTypeByEquipmentItemType(item->GetItemType()));
    InventoryItem* cards = GetItemByCurrencyType(cardCurrency);
    if (cards == nullptr || CatalogueItem(*cards) == nullptr) {
        return;
    }
    const auto* cardData = dynamic_cast<const ICardData*>(item->GetItemData());
    if (cardData == nullptr) {
        return;
    }
    // The sums are 64-bit so that adding two large card amounts cannot overflow.
    const std::int64_t before = cardData->GetBeforeAmountCards();
    const std::int64_t full = before + cardData->GetAmountCards();
    const std::int64_t heldCards = cards->Count();
    // Tops up only a holding strictly inside the span. With 10 before and an amount of 20, full is
    // 30: 15 held cards get 15 more, while 10 or 30 held cards get none. The top-up carries its
    // own reason, not the caller's.
    if (before < heldCards && heldCards < full) {
        AddItem(cards, static_cast<std::int32_t>(full - heldCards), Reason::BuyIAPInStore);
    }
}

// Works as an earning without hooks, refresh or storyline statistics, so it can raise the count
// but not lower it.
void Inventory::FixCountItem(InventoryItem* entry, std::int32_t count, Reason reason) {
    Change(Shared(entry), ChangeType::Earn, count, reason, {});
}

Inventory::InventoryItem* Inventory::GetItem(std::string_view id) const {
    return _inventoryModel.Find(id);
}

bool Inventory::CheckUnlockItem(std::string_view id) const {
    const InventoryItem* item = GetItem(id);
    return item != nullptr && item->Unlock();
}

bool Inventory::CheckEquipedItem(std::string_view id) const {
    const InventoryItem* item = GetItem(id);
    return item != nullptr && item->Equiped();
}

std::vector<Inventory::InventoryItem*> Inventory::GetItemsByType(ItemType itemType) const {
    std::vector<InventoryItem*> items;
    for (const EntryPtr& entry : _inventoryModel.Items()) {
        const GameItem* item = CatalogueItem(*entry);
        if (item != nullptr && item->GetItemType() == itemType) {
            items.push_back(entry.get());
        }
    }
    return items;
}

const Inventory::InventoryItem* Inventory::GetItemByCurrencyType(CurrencyType type) const {
    // The map is unset after construction; that answers like an unknown currency.
    if (!_currencyItems) {
        return nullptr;
    }
    const auto found = _currencyItems->find(type);
    return found == _currencyItems->end() ? nullptr : found->second.get();
}

Inventory::InventoryItem* Inventory::GetItemByCurrencyType(CurrencyType type) {
    // The map holds its entries as non-const, so dropping the const added by the shared lookup is
    // well defined.
    return const_cast<InventoryItem*>(std::as_const(*this).GetItemByCurrencyType(type));
}

std::int32_t Inventory::GetCarrencyCount(CurrencyType currencyType, std::int32_t defaultValue) const {
    const InventoryItem* item = GetItemByCurrencyType(currencyType);
    return item == nullptr ? defaultValue : item->Count();
}

// The first catalogue item of the type decides: if the player has no entry for it, the default is
// returned and later items of the same type are not tried.
std::int32_t Inventory::GetItemCount(ItemType itemType, std::int32_t defaultValue) const {
    if (_metagameData == nullptr) {
        return defaultValue;
    }
    for (const GameItem* item : _metagameData->GetGameItems()) {
        if (item->GetItemType() == itemType) {
            const InventoryItem* entry = GetItem(item->ID());
            return entry == nullptr ? defaultValue : entry->Count();
        }
    }
    return defaultValue;
}

std::int32_t Inventory::GetCountChests() const {
    std::int64_t total = 0;
    for (const EntryPtr& entry : _inventoryModel.Items()) {
        const GameItem* item = CatalogueItem(*entry);
        // Relies on the enum order: whatever type lies between these two values counts as a chest.
        if (item != nullptr && item->GetItemType() >= ItemType::CurrencyCommonChest &&
            item->GetItemType() <= ItemType::CurrencyLegendaryChest) {
            // Sums counts, not entries: one entry of 2 and another of 1 make 3, which
            // HasEmptyChestSlot compares with its limit of 4.
            total += entry->Count();
        }
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, INT32_MAX));
}

std::int32_t Inventory::GetCardCount() const {
    static constexpr CurrencyType Cards[] = {
        CurrencyType::AleshaSwordCards,   CurrencyType::AleshaArmorCards,   CurrencyType::AleshaShouldersCards,
        CurrencyType::IlyaSwordCards,     CurrencyType::IlyaArmorCards,     CurrencyType::IlyaShouldersCards,
        CurrencyType::DobrynyaSwordCards, CurrencyType::DobrynyaArmorCards, CurrencyType::DobrynyaShouldersCards};
    std::int64_t total = 0;
    for (CurrencyType card : Cards) {
        // A card currency without an entry adds 0.
        total += GetCarrencyCount(card, 0);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, INT32_MAX));
}

// Tells which storages would be full once the price's amounts were added to the current holding;
// nothing is changed.
StorageFillType Inventory::GetStorageFillType(const Price& price) const {
    std::int64_t herbage = GetCarrencyCount(CurrencyType::Herbage, 0);
    std::int64_t metal = GetCarrencyCount(CurrencyType::Metal, 0);
    for (const PriceCurrency& currency : price.Currencies()) {
        if (currency.GetCurrencyType() == CurrencyType::Herbage) {
            herbage += currency.Count();
        } else if (currency.GetCurrencyType() == CurrencyType::Metal) {
            metal += currency.Count();
        }
    }
    // Reaching the limit exactly already counts as full: 80 held plus 20 against a limit of 100 is
    // full. While the limits are still at their initial 0, an empty holding reads as AllFull.
    const bool herbageFull = herbage >= _herbageStorageLimit;
    const bool metalFull = metal >= _metalStorageLimit;
    if (herbageFull && metalFull) {
        return StorageFillType::AllFull;
    }
    if (herbageFull) {
        return StorageFillType::HerbageFull;
    }
    return metalFull ? StorageFillType::MetalFull : StorageFillType::NotFull;
}

} // namespace Metagame::Inventory
