/*
 * Builds the laboratory and equipment views of bombs and potions from the inventory. The
 * constructor registers refreshers by item type; given an entry and its item,
 * RefreshLaboratoryItem settles the opened state, sends one info for the laboratory and one for
 * the equipment view, then has the inventory check what is equipped. The infos carry callbacks
 * that lead back to CreateItem, UnlockItem and the inventory's Equip. Activating the BigBag buff
 * refreshes both item kinds again.
 */
#include "metagame/laboratory/LaboratoryController.h"

#include "data/inventory/Inventory.h"
#include "data/tables/GameBuffLookup.h"
#include "data/tables/GameItem.h"
#include "data/tables/LaboratoryItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/views/EquipmentLaboratoryItemInfo.h"
#include "data/views/LaboratoryItemInfo.h"
#include "metagame/core/ControllerUtils.h"
#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Metagame::Laboratory {

namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::InventoryItems::LaboratoryItem;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// Bombs show their research-raised damage, rounded down; potions their value rounded up.
std::int32_t ModifiedParamValue(const LaboratoryItem& row) {
    if (row.GetItemType() == ItemType::BombItem)
        return row.GetDamageBombModifiedParamValue();
    // A value of 2.1 becomes 3, while 2.0 stays 2.
    return static_cast<std::int32_t>(std::ceil(row.ParamValue()));
}

} // namespace

LaboratoryController::LaboratoryController(MetagameTablesData::MetagameData* metagameData,
                                           Inventory::Inventory* inventory,
                                           UI::Metagame::MetaGameUIController* metagameUIController)
    : _metagameData(metagameData)
    , _inventory(inventory)
    , _metagameUIController(metagameUIController) {
    // The inventory must not be null here, whereas null metagame data only skips the BigBag
    // reaction below.
    RegisterInventoryItemRefreshers();
    if (const auto* bigBag = _metagameData ? MetagameTablesData::FindGameBuff(_metagameData->GameBuffsData,
                                                                              MetagameTablesData::GameBuffType::BigBag)
                                           : nullptr)
        _bigBagReaction = bigBag->RegisterActivationAction(MetagameTablesData::GameBuffActions::Mode::Replaces,
                                                           [this](bool) { OnBigBagActivated(); });
}

void LaboratoryController::Dispose() {
    // The buff reaction is released before the pointers go. The refreshers registered with the
    // inventory are not withdrawn here; they meet the null checks instead.
    _bigBagReaction.Reset();
    _metagameData = nullptr;
    _inventory = nullptr;
    _metagameUIController = nullptr;
}

void LaboratoryController::RegisterInventoryItemRefreshers() {
    // Both lambdas capture this, so the controller must stay alive for as long as the inventory
    // may call them.
    const auto laboratoryItem = [this](InventoryItem* entry, GameItem* item) { RefreshLaboratoryItem(entry, item); };
    const auto cards = [this](InventoryItem* entry, GameItem* item) { RefreshCurrencyCards(entry, item); };
    _inventory->RegisterRefrefreshByItemType(ItemType::PotionItem, laboratoryItem);
    _inventory->RegisterRefrefreshByItemType(ItemType::BombItem, laboratoryItem);
    _inventory->RegisterRefrefreshByItemType(ItemType::CurrencyBombCards, cards);
    _inventory->RegisterRefrefreshByItemType(ItemType::CurrencyPotionCards, cards);
}

void LaboratoryController::OnBigBagActivated() {
    if (_inventory == nullptr)
        return;
    // RefreshLaboratoryItem reads the maximum counts anew, so refreshing both kinds sends the
    // equipment view the limits in force after the activation.
    _inventory->RefreshItemsByType(ItemType::BombItem);
    _inventory->RefreshItemsByType(ItemType::PotionItem);
}

void LaboratoryController::RefreshLaboratoryItem(InventoryItem* entry, GameItem* item) {
    // The inventory check also covers the other two pointers, used unchecked further down, since
    // Dispose clears all three together.
    if (entry == nullptr || item == nullptr || _inventory == nullptr)
        return;
    const auto* row = dynamic_cast<const LaboratoryItem*>(item->GetItemData());
    // A null row or one of another type fails the cast, and nothing is sent for it.
    if (row == nullptr)
        return;
    auto info = std::make_shared<LaboratoryItemInfo>(item->ID(), item->GetItemType(), LaboratoryItemState::Unknown);
    info->Item = item;
    info->CountItems = entry->Count();
    // No card kind means there is nothing to collect, so the entry becomes unlocked and opened on
    // its first refresh.
    if (row->CardItemType() == ItemType::Unknown) {
        entry->SetUnlock(true);
        entry->SetOpened(true);
        info->Opened = true;
    } else if (entry->Opened()) {
        info->Opened = true;
    } else {
        const CurrencyType cardCurrency =
            MetagameTablesData::MetagameDataUtils::GetCurrencyTypeByItemType(row->CardItemType());
        const std::int32_t cards = _inventory->GetCarrencyCount(cardCurrency, 0);
        // The row's own share of a card balance that several rows can draw on. With
        // BeforeAmountCards 10 and AmountCards 5, a balance of 8 gives 0, 13 gives 3 and 20 gives
        // 5.
        info->CountCards = std::min(std::max(cards - row->BeforeAmountCards(), 0), row->AmountCards());
        // A kind unlocked since the last refresh becomes opened here.
        entry->SetOpened(entry->Unlock());
        info->Opened = entry->Opened();
        info->State =
            info->CountCards >= row->AmountCards() ? LaboratoryItemState::ReadyToOpen : LaboratoryItemState::Lock;
        // Set in this branch only, so an entry already opened before this refresh carries no
        // OpenItem.
        info->OpenItem = [this](const std::string& id) { UnlockItem(id); };
    }
    // Comes after the branches so that an entry opened during this very refresh shows Unlock
    // instead of the Lock or ReadyToOpen worked out from its cards.
    if (info->Opened)
        info->State = LaboratoryItemState::Unlock;
    const std::string id = item->ID();
    // One creation yields a whole pack where the row has pack info, for example 3 items for a pack
    // of 3, and a single item otherwise.
    const std::int32_t count = row->HasPackInfo() ? row->ItemCountInPack() : 1;
    info->CreateItem = [this, id, count] { CreateItem(id, count); };
    info->ModifiedParamValue = ModifiedParamValue(*row);
    _metagameUIController->Refresh(EntityType::LaboratoryItem, info);

    const ItemType itemType = item->GetItemType();
    const std::int32_t maxCount =
        itemType == ItemType::BombItem ? _metagameData->GetMaxBombCount() : _metagameData->GetMaxPotionCount();
    // Equipping also makes it the bomb or potion the battle takes.
    auto select = [this, entry, itemType] {
        // Checked when the action runs, as the view may still hold it after Dispose. The entry is
        // captured as a plain pointer and has to be alive at that moment.
        if (_inventory != nullptr)
            _inventory->Equip(entry, itemType);
    };
    // Takes the parameter value already computed for the laboratory info, so both views show the
    // same figure.
    _metagameUIController->Refresh(EntityType::EquipmentLaboratoryItem,
                                   std::make_shared<EquipmentLaboratoryItemInfo>(*item, entry->Count(), maxCount,
                                                                                 info->ModifiedParamValue,
                                                                                 entry->Equiped(), std::move(select)));

    // Runs last, so the info sent above carries the equipped state as it was before this check.
    _inventory->CheckEquip(entry, itemType);
}

void LaboratoryController::CreateItem(const std::string& itemID, std::int32_t count) {
    // After Dispose the metagame data is null as well, so this check also guards its dereference
    // in the call; RefreshCurrencyCards relies on the same rule.
    if (_inventory != nullptr)
        ControllerUtils::CreateItem(*_metagameData, *_inventory, itemID, count);
}

void LaboratoryController::UnlockItem(const std::string& itemID) {
    // Analytics reads this reason for laboratory unlocks.
    if (_inventory != nullptr)
        ControllerUtils::UnlockItem(*_inventory, itemID, Reason::UpgradePlayerHelperItem);
}

void LaboratoryController::RefreshCurrencyCards(InventoryItem* entry, GameItem* item) {
    if (_inventory != nullptr)
        ControllerUtils::RefreshCurrencyCards(*_metagameData, *_inventory, entry, item);
}

} // namespace Metagame::Laboratory
