/*
 * Keeps track of which items are equipped, derives hero power from them, and turns player helper
 * drops into an unlock, copies or dark crystals. The Equip overloads end in EquipItem, which
 * leaves one item of a type equipped, and CheckEquip falls back to AutoEquip when the current one
 * has run out. An item's count doubles as its level here, since GetItemData picks the table row by
 * count.
 */
#include "data/inventory/Inventory.h"

#include "data/tables/EquipmentItem.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/tables/PlayerHelperAbilityData.h"
#include "data/tables/PlayerHelperData.h"

#include <algorithm>
#include <cmath>

namespace Metagame::Inventory {

using MetagameTablesData::MetagameDataUtils;
using MetagameTablesData::InventoryItems::EquipmentItem;
using MetagameTablesData::InventoryItems::HeroParamType;
using MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;
using MetagameTablesData::PlayerHelpers::PlayerHelperData;

// Clears the flag on other equipped items of itemType, then sets it on this one. An entry that is
// already equipped returns early, so the others are not examined. The type is taken from the
// caller and is not compared with the entry's own.
void Inventory::EquipItem(InventoryItem* invItem, ItemType itemType) {
    // The shared pointer keeps the entry alive across the SetModified calls and allows direct
    // comparison with the model's entries.
    const EntryPtr entry = Shared(invItem);
    if (entry == nullptr || entry->Equiped()) {
        return;
    }
    for (const EntryPtr& other : _inventoryModel.Items()) {
        if (other == entry || !other->Equiped()) {
            continue;
        }
        const GameItem* item = CatalogueItem(*other);
        if (item != nullptr && item->GetItemType() == itemType) {
            other->SetEquiped(false);
            SetModified(other->ID(), false);
        }
    }
    entry->SetEquiped(true);
    SetModified(entry.get(), false);
}

void Inventory::Equip(std::string_view id) {
    Equip(GetItem(id));
}

// The type comes from the catalogue, so an item without a row there is not equipped.
void Inventory::Equip(InventoryItem* invItem) {
    if (invItem == nullptr || invItem->Equiped()) {
        return;
    }
    if (const GameItem* item = CatalogueItem(*invItem)) {
        EquipItem(invItem, item->GetItemType());
    }
}

// Besides equipping, this overload remembers the bomb or potion for CheckEquip. It does so even
// when EquipItem returned early because the entry was already equipped.
void Inventory::Equip(InventoryItem* invItem, ItemType itemType) {
    EquipItem(invItem, itemType);
    const EntryPtr entry = Shared(invItem);
    if (entry == nullptr) {
        return;
    }
    if (itemType == ItemType::BombItem) {
        _bombItemEquiped = entry;
    } else if (itemType == ItemType::PotionItem) {
        _potionItemEquiped = entry;
    }
}

// Takes the first entry in stock, in the order GetItemsByType gives. With nothing in stock, the
// equipped flags stay as they were.
void Inventory::AutoEquip(ItemType type) {
    for (InventoryItem* entry : GetItemsByType(type)) {
        if (entry->Count() > 0) {
            Equip(entry->ID());
            return;
        }
    }
}

// For bombs and potions the remembered entry decides, whichever item was passed in. The passed
// item matters only for other types or when nothing is remembered.
void Inventory::CheckEquip(InventoryItem* inventoryItem, ItemType itemType) {
    const EntryPtr* remembered = itemType == ItemType::BombItem     ? &_bombItemEquiped
                                 : itemType == ItemType::PotionItem ? &_potionItemEquiped
                                                                    : nullptr;
    if (remembered != nullptr && *remembered != nullptr) {
        const InventoryItem& held = **remembered;
        // A count of 0 is used up in any case, while a negative count qualifies only if the held
        // entry is the one passed in and is still equipped. A count of 3 leaves the choice alone.
        const bool usedUp = held.Count() == 0 || (inventoryItem == &held && held.Equiped() && held.Count() < 1);
        if (usedUp) {
            AutoEquip(itemType);
        }
        return;
    }
    if (inventoryItem == nullptr || !inventoryItem->Equiped() || inventoryItem->Count() < 1) {
        AutoEquip(itemType);
    }
}

// Items meant for HeroType::All are included for whichever hero is asked. The entries are handed
// over as raw pointers, so use the result before the inventory list changes.
std::vector<EquipedInfo> Inventory::GetEquipedItems(HeroType heroType) const {
    std::vector<EquipedInfo> equiped;
    for (const EntryPtr& entry : _inventoryModel.Items()) {
        if (!entry->Equiped()) {
            continue;
        }
        GameItem* item = CatalogueItem(*entry);
        if (item == nullptr) {
            continue;
        }
        const HeroType hero = MetagameDataUtils::GetHeroTypeByItemType(item->GetItemType());
        if (hero == heroType || hero == HeroType::All) {
            equiped.emplace_back(entry.get(), item);
        }
    }
    return equiped;
}

// Adds to the parameters the caller listed and ignores others. Values build on what is already
// there, so reusing a filled list counts equipment twice.
void Inventory::GetEquipedParams(HeroType heroType, std::vector<EquipParam>& equipParams) const {
    for (const EquipedInfo& info : GetEquipedItems(heroType)) {
        // The cast gives null both for a missing row and for a row of another kind, so either is
        // skipped.
        const auto* row = dynamic_cast<const EquipmentItem*>(info.GameItem->GetItemData(info.InventoryItem->Count()));
        if (row == nullptr) {
            continue;
        }
        const auto param = std::find_if(equipParams.begin(), equipParams.end(), [row](const EquipParam& candidate) {
            return candidate.HeroParamType == row->GetHeroParamType();
        });
        if (param != equipParams.end()) {
            param->Value += row->ParamValue();
            param->Power += row->Power();
        }
    }
}

// Indexing by position works because GetEquipedParams neither adds nor reorders entries. Equipment
// for a parameter outside these three does not count towards power.
float Inventory::GetHeroPower(HeroType heroType) const {
    std::vector<EquipParam> params{EquipParam(HeroParamType::Health), EquipParam(HeroParamType::Damage),
                                   EquipParam(HeroParamType::CritDamage)};
    GetEquipedParams(heroType, params);
    return params[0].Power + params[1].Power + params[2].Power;
}

// Follows the chain from helper to its row, then to its ability. A break in the chain ends the
// call with nothing granted.
void Inventory::AddPlayerHelperItem(std::string_view playerHelperID, std::int32_t count, Reason changeAmountReason) {
    const InventoryItem* helper = GetItem(playerHelperID);
    const GameItem* helperItem = helper == nullptr ? nullptr : CatalogueItem(*helper);
    if (helperItem == nullptr) {
        return;
    }
    const auto* row = dynamic_cast<const PlayerHelperData*>(helperItem->GetItemData(helper->Count()));
    if (row == nullptr) {
        return;
    }
    const InventoryItem* ability = GetItem(row->PlayerHelperAbilityID());
    const GameItem* abilityItem = ability == nullptr ? nullptr : CatalogueItem(*ability);
    if (abilityItem == nullptr) {
        return;
    }
    // An ability row of another kind takes no copies.
    const auto* abilityRow = dynamic_cast<const PlayerHelperAbilityData*>(abilityItem->GetItemData(ability->Count()));
    const float upgradeCopies = abilityRow == nullptr ? 0.0f : static_cast<float>(abilityRow->UpgradeCurrencyCount());
    const float copies = static_cast<float>(_inventoryModel.CountById(row->CurrencyID()));
    // With a limit of 100, a drop of 10, 60 copies held and 20 for the upgrade, 90 is below the
    // limit, so the helper is unlocked or the copies are added. With 70 held the sum is 100, and
    // the whole drop becomes crystals; it is not split.
    if (_lotteryPlayerHelperMaxCopies > static_cast<float>(count) + copies + upgradeCopies) {
        if (!helper->Unlock()) {
            Unlock(playerHelperID, changeAmountReason);
        } else {
            AddItem(row->CurrencyID(), count, changeAmountReason);
        }
        return;
    }
    if (InventoryItem* crystals = GetItemByCurrencyType(CurrencyType::DarkCrystals)) {
        // The limit is applied before the cast because converting an out-of-range double to an
        // integer is undefined. A rate of 300 and a count of 10000000 give 2147483647.
        const double amount = std::floor(static_cast<double>(_lotteryPlayerHelperExchangeRate) * count);
        AddItem(crystals, static_cast<std::int32_t>(std::clamp(amount, -2147483648.0, 2147483647.0)),
                changeAmountReason);
    }
}

// A helper that is absent or still locked gives a default info, while an empty optional means its
// table data could not be followed.
std::optional<Store::PlayerHelperInfo> Inventory::GetPlayerHelperInfo(std::string_view playerHelperID) const {
    const InventoryItem* helper = GetItem(playerHelperID);
    if (helper == nullptr || !helper->Unlock()) {
        return Store::PlayerHelperInfo();
    }
    const GameItem* helperItem = CatalogueItem(*helper);
    const auto* row = helperItem == nullptr
                          ? nullptr
                          : dynamic_cast<const PlayerHelperData*>(helperItem->GetItemData(helper->Count()));
    if (row == nullptr) {
        return std::nullopt;
    }
    const InventoryItem* ability = GetItem(row->PlayerHelperAbilityID());
    const GameItem* abilityItem = ability == nullptr ? nullptr : CatalogueItem(*ability);
    if (abilityItem == nullptr) {
        return std::nullopt;
    }
    const auto* abilityRow = dynamic_cast<const PlayerHelperAbilityData*>(abilityItem->GetItemData(ability->Count()));
    const float upgradeCopies = abilityRow == nullptr ? 0.0f : static_cast<float>(abilityRow->UpgradeCurrencyCount());
    const std::int32_t copies = _inventoryModel.CountById(row->CurrencyID());
    // Only copies already held are weighed here; AddPlayerHelperItem also adds the size of the
    // drop.
    if (!(_lotteryPlayerHelperMaxCopies > static_cast<float>(copies) + upgradeCopies)) {
        return Store::PlayerHelperInfo(Store::PlayerHelperInfoType::Cristals,
                                       static_cast<std::int32_t>(_lotteryPlayerHelperExchangeRate), row->Rare());
    }
    if (copies != 0) {
        const auto& icon = row->IconSprite();
        return Store::PlayerHelperInfo(Store::PlayerHelperInfoType::Duplicate, copies,
                                       icon ? icon->GetSprite() : nullptr, row->Rare());
    }
    return Store::PlayerHelperInfo(row->Rare());
}

} // namespace Metagame::Inventory
