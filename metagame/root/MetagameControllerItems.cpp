/*
 * Turns inventory changes into updates of the metagame screen and of other controllers.
 * RegisterInventoryItemRefreshers ties item types to refreshers, which take the changed entry and
 * its table item. A refresher reads the current counts and rows, then pushes an info object to the
 * UI if a refresher for that entity type exists there. Experience also feeds back: a level-up
 * changes the inventory, which queues another refresh. Equipment info carries callbacks that lead
 * back into the unlock and upgrade methods below. The inventory must be set before registration,
 * which otherwise does nothing.
 */
#include "metagame/root/MetagameController.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/InventoryItem.h"
#include "data/root/GlobalData.h"
#include "data/tables/BaseUpgradableItem.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/views/EquipmentItemInfo.h"
#include "game/player/PlayerSettingsModel.h"
#include "game/tutorial/TutorialManager.h"
#include "metagame/core/ControllerUtils.h"
#include "metagame/heroes/HeroesController.h"
#include "metagame/tournament/GameTournamentController.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/RefreshItemInfo.h"
#include "ui/metagame/RefreshSliderInfo.h"
#include "ui/utils/PriceUtils.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <array>
#include <string>

namespace Metagame {

namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::MetagameDataUtils;
using MetagameTablesData::InventoryItems::ChangeAmountReason;
using MetagameTablesData::InventoryItems::EquipmentItem;
using MetagameTablesData::InventoryItems::IUpgradableItem;

// Types handled by RefreshCurrency, which only pushes the new count. CurrencyPlayerLevel is listed
// here for its counter and is registered a second time with RefreshPlayerLevel for the effects of
// a new level.
constexpr std::array<ItemType, 13> CurrencyTypes = {
    ItemType::CurrencyGold,
    ItemType::CurrencyEmerald,
    ItemType::CurrencyHerbage,
    ItemType::CurrencyMetal,
    ItemType::CurrencyPlayerLevel,
    ItemType::CurrencyScrolls,
    ItemType::CurrencyBigRacingWheels,
    ItemType::CurrencyHorseOnThroneFlowers,
    ItemType::CurrencyBogatyrTournamentEmblems,
    ItemType::CurrencyLookingForYouthApples,
    ItemType::CurrencyStealGoldGamumuEmiralds,
    ItemType::CurrencyLittleFancyKnyazBooks,
    ItemType::CurrencyPupZemliStones,
};

// Weapon, armor and shoulders for each of the three heroes. A type left out of this list gets no
// RefreshEquipmentItem call from the registration below.
constexpr std::array<ItemType, 9> EquipmentTypes = {
    ItemType::AleshaWeaponItem,   ItemType::AleshaArmorItem,   ItemType::AleshaShouldersItem,
    ItemType::IlyaWeaponItem,     ItemType::IlyaArmorItem,     ItemType::IlyaShouldersItem,
    ItemType::DobrynyaWeaponItem, ItemType::DobrynyaArmorItem, ItemType::DobrynyaShouldersItem,
};

// Bracelet, potion and bomb cards have no refresher here.
constexpr std::array<ItemType, 9> CardTypes = {
    ItemType::CurrencyAleshaSwordCards,       ItemType::CurrencyAleshaArmorCards,
    ItemType::CurrencyAleshaShouldersCards,   ItemType::CurrencyIlyaSwordCards,
    ItemType::CurrencyIlyaArmorCards,         ItemType::CurrencyIlyaShouldersCards,
    ItemType::CurrencyDobrynyaSwordCards,     ItemType::CurrencyDobrynyaArmorCards,
    ItemType::CurrencyDobrynyaShouldersCards,
};

// Whose player-level requirement a new level may have met.
constexpr std::array<ItemType, 5> LevelGatedTypes = {ItemType::BombItem, ItemType::HerbageBuilding,
                                                     ItemType::MetalBuilding, ItemType::StorageBuilding,
                                                     ItemType::LibraryBuilding};

// Seconds to wait before the level-up window when it opens outside the start chain. A dialog run
// as a start step skips this pause.
constexpr float LevelUpDialogDelay = 2.0f;
constexpr float LevelUpFinishedPoll = 0.2f;

// Works out the state the equipment view shows. countCards is written only on the locked path, so
// for an unlocked entry the caller's value stays as it was.
EquipmentItemState StateOf(const MetagameTablesData::InventoryItems::InventoryItem& entry, const EquipmentItem& row,
                           std::int32_t cards, std::int32_t& countCards) {
    // The caller passes the row for the entry's current level, so reaching the maximum means that
    // this row's value equals its MaxValue.
    if (entry.Unlock())
        return row.ParamValue() == row.MaxValue() ? EquipmentItemState::UnlockMax : EquipmentItemState::Unlock;
    // Cards collected towards this row, less those in BeforeAmountCards, clamped to the range from
    // -1 to AmountCards. With 10 before and 5 needed, 3 cards give -7 and so -1, 12 cards give 2,
    // and 20 cards give 10 and so 5.
    countCards = std::min(std::max(cards - row.BeforeAmountCards(), -1), row.AmountCards());
    // The cap above means the first test holds exactly when enough cards are in. A non-zero count
    // or an opened entry makes the item ready whatever the number of cards.
    return countCards >= row.AmountCards() || entry.Count() != 0 || entry.Opened() ? EquipmentItemState::ReadyToOpen
                                                                                   : EquipmentItemState::Lock;
}

} // namespace

void MetagameController::RegisterInventoryItemRefreshers() {
    if (!_inventory)
        return;
    // Wraps a member function so that the inventory can hold it without holding the controller.
    // The reference is resolved on each call, and a call that comes after the controller is gone
    // does nothing.
    const auto bind = [this](void (MetagameController::*refresher)(InventoryItem*, GameItem*)) {
        Engine::ObjectRef<MetagameController> self(this);
        return [self, refresher](InventoryItem* entry, GameItem* item) {
            if (auto* root = self.Get())
                (root->*refresher)(entry, item);
        };
    };
    _inventory->RegisterRefrefreshByItemType(ItemType::CurrencyPlayerExperience,
                                             bind(&MetagameController::RefreshPlayerExperience));
    for (const ItemType type : CurrencyTypes)
        _inventory->RegisterRefrefreshByItemType(type, bind(&MetagameController::RefreshCurrency));
    // This adds to the RefreshCurrency registration made for the same type in the loop above, so a
    // level change both updates the counter and re-marks the items that depend on the level.
    _inventory->RegisterRefrefreshByItemType(ItemType::CurrencyPlayerLevel,
                                             bind(&MetagameController::RefreshPlayerLevel));
    for (const ItemType type : {ItemType::CurrencyDarkCrystals, ItemType::CurrencyLotteryTickets})
        _inventory->RegisterRefrefreshByItemType(type, bind(&MetagameController::RefreshCurrency));
    _inventory->RegisterRefrefreshByItemType(ItemType::CurrencyTournamentRating,
                                             bind(&MetagameController::RefreshTournament));
    for (const ItemType type : EquipmentTypes)
        _inventory->RegisterRefrefreshByItemType(type, bind(&MetagameController::RefreshEquipmentItem));
    RegisterCurrencyCards(Inventory::OperationType::Register);
}

// Registers or removes the hook that runs before cards are added, depending on operationType. The
// refreshers are added only on registration, so the two halves are not symmetrical: a removal
// takes off the hooks and leaves the refreshers in place.
void MetagameController::RegisterCurrencyCards(Inventory::OperationType operationType) {
    if (!_inventory)
        return;
    // One hook, bound to this controller and CurrencyCardsAdded, serves all the card types. A
    // removal builds it again from the same pair.
    const auto hook = Inventory::Inventory::CounterAction::Bind(this, &MetagameController::CurrencyCardsAdded);
    Engine::ObjectRef<MetagameController> self(this);
    for (const ItemType type : CardTypes) {
        // Adding the refresher on a removal would leave it twice for the next registration.
        if (operationType == Inventory::OperationType::Register)
            _inventory->RegisterRefrefreshByItemType(type, [self](InventoryItem* entry, GameItem* item) {
                if (auto* root = self.Get())
                    root->RefreshCurrencyCards(entry, item);
            });
        _inventory->RegisterPreOperationActionByItemType(operationType, Inventory::InventoryOperationType::Add, type,
                                                         hook);
    }
}

// Runs as the pre-operation hook, while RefreshCurrencyCards below runs as a refresher. Both hand
// over to ControllerUtils, which takes the tables and the inventory by reference, hence the check
// of both pointers first.
void MetagameController::CurrencyCardsAdded(const BaseCounterInfo& info) {
    if (_metagameData && _inventory)
        ControllerUtils::RefreshCurrencyCards(*_metagameData, *_inventory, info);
}

void MetagameController::RefreshCurrencyCards(InventoryItem* entry, GameItem* item) {
    if (_metagameData && _inventory)
        ControllerUtils::RefreshCurrencyCards(*_metagameData, *_inventory, entry, item);
}

void MetagameController::RefreshCurrency(InventoryItem* entry, GameItem* item) {
    auto* ui = _metagameUIController.Get();
    if (!entry || !item || !ui)
        return;
    const EntityType entityType = MetagameDataUtils::GetEntityTypeByItemType(item->GetItemType());
    // An entity type with no refresher in the UI is skipped before the info object is built, so a
    // currency without a counter on screen costs nothing more.
    if (ui->GetEntityTypeRefresher(entityType))
        ui->Refresh(entityType,
                    std::make_shared<UI::Metagame::RefreshItemInfo>(entry->ID(), entityType, entry->Count()));
}

void MetagameController::RefreshTournament(InventoryItem*, GameItem*) {
    // dynamic_cast gives null both for an unset controller and for one of another type, so a
    // single test covers the two cases.
    if (auto* tournament = dynamic_cast<Tournament::GameTournamentController*>(_controllers.tournament.get()))
        tournament->RefreshRewards();
}

void MetagameController::RefreshPlayerLevel(InventoryItem*, GameItem*) {
    // The gated items have not changed themselves, but their requirement may now be met. Marking
    // them modified is what gets them refreshed after a level change.
    if (_inventory)
        for (const ItemType type : LevelGatedTypes)
            for (InventoryItem* gated : _inventory->GetItemsByType(type))
                _inventory->SetModified(gated, false);
    if (auto* storyline = _controllers.storyline.get())
        storyline->Refresh();
}

// Tells whether levelling stops at this level. The limit is the size of the level table, lowered
// by the MaxPlayerLevel setting when that is zero or more. With 30 rows and a setting of 25, level
// 25 is the last; with a setting of -1, level 30 is. Without tables the answer is true, so no
// level-up can start.
bool MetagameController::IsLastPlayerLevel(std::int32_t level) const {
    if (!_metagameData)
        return true;
    std::int64_t last = static_cast<std::int64_t>(_metagameData->PlayerLevels.size());
    const std::int32_t cap = _metagameData->GetSettingIntParametr(MetagameTablesData::MetagameData::MaxPlayerLevel, -1);
    if (cap >= 0)
        last = std::min<std::int64_t>(last, cap);
    return level >= last;
}

// Levels the player up when the experience allows it, then updates the experience slider. Both
// entries are looked up by currency type, and the item passed in serves only to find the entity
// type for the UI.
void MetagameController::RefreshPlayerExperience(InventoryItem*, GameItem* item) {
    if (!_inventory || !_metagameData || !item)
        return;
    InventoryItem* experience = _inventory->GetItemByCurrencyType(CurrencyType::PlayerExperience);
    InventoryItem* level = _inventory->GetItemByCurrencyType(CurrencyType::PlayerLevel);
    if (!experience || !level)
        return;
    const auto* row = _metagameData->GetPlayerLevelData(level->Count());
    if (!row) {
        Runtime::Log::Error("Player Levels table have not info for level " + std::to_string(level->Count()));
        return;
    }
    // One level a call: the changes queue this refresher again, so surplus experience levels up on the next drain.
    // At the last level the experience stays and nothing is granted again.
    if (experience->Count() >= row->Experience() && !IsLastPlayerLevel(level->Count())) {
        // Kept because the removal below can run hooks that change the level, while the new level
        // must be counted from this one. With 130 experience and 100 required at level 4, 30
        // experience is left and the level becomes 5.
        const std::int32_t oldLevel = level->Count();
        const auto* next = _metagameData->GetPlayerLevelData(oldLevel + 1);
        // The cost comes off before the level goes up, because it belongs to the old level's row.
        // If a hook in this call has already raised level 4 to 5, the next call adds 4 + 1 - 5 =
        // 0.
        _inventory->RemoveItem(experience, row->Experience(), ChangeAmountReason::LevelUp);
        // A hook may have moved the level meanwhile: the difference lands it on the old level + 1.
        _inventory->AddItem(level, oldLevel + 1 - level->Count(), ChangeAmountReason::LevelUp);
        if (InventoryItem* emeralds = _inventory->GetItemByCurrencyType(CurrencyType::Emerald))
            _inventory->AddItem(emeralds, next->EmeraldsReward(), ChangeAmountReason::LevelUp);
        // Set before either way of showing the dialog, since the wait in ShowLevelUpDialog ends
        // only when this flag is false. The slider refresh at the end of this method passes it on
        // as well.
        _levelUpWindowOpened = true;
        PlayerLevelRewardInfo info;
        info.PrevLevel = row->Level();
        info.Level = next->Level();
        info.EmeraldsReward = next->EmeraldsReward();
        Engine::ObjectRef<MetagameController> self(this);
        info.CloseWindow = [self] {
            if (auto* root = self.Get())
                root->LevelUpWindowClose();
        };
        // Once the level-up step of the start chain is finished, or when there is no chain, the
        // dialog runs as a coroutine of its own. Before that it is queued as a step, so that it
        // takes its turn among the other start dialogs.
        if (!_startStepsController || _startStepsController->IsGameLoadingStateFinish(StartStepState::PlayerLevelUp))
            StartCoroutine(ShowLevelUpDialogWithDelay(info));
        else
            _startStepsController->AddStartStep(StartStepState::PlayerLevelUp,
                                                [this, info] { return ShowLevelUpDialog(info); });
        if (auto* storyline = _controllers.storyline.get())
            storyline->Refresh();
    }
    auto* ui = _metagameUIController.Get();
    const EntityType entityType = MetagameDataUtils::GetEntityTypeByItemType(item->GetItemType());
    if (!ui || !ui->GetEntityTypeRefresher(entityType))
        return;
    // Read again because the level may have gone up above. The slider then shows the remaining
    // experience against the new level's requirement, such as 30 out of level 5's amount.
    const auto* now = _metagameData->GetPlayerLevelData(level->Count());
    ui->Refresh(entityType,
                std::make_shared<UI::Metagame::RefreshSliderInfo>(
                    experience->ID(), static_cast<std::int32_t>(entityType), static_cast<float>(experience->Count()),
                    static_cast<float>(now->Experience()), _levelUpWindowOpened, IsLastPlayerLevel(level->Count())));
}

Engine::Routine MetagameController::ShowLevelUpDialogWithDelay(PlayerLevelRewardInfo info) {
    co_await Engine::WaitForSecondsRealtime{LevelUpDialogDelay};
    co_await ShowLevelUpDialog(std::move(info));
}

// Opens the window and then holds the coroutine until levelling is over, so a start step built on
// it does not end while the window is open. The check comes before the first wait, so a finished
// level-up adds no delay.
Engine::Routine MetagameController::ShowLevelUpDialog(PlayerLevelRewardInfo info) {
    if (auto* ui = _metagameUIController.Get())
        ui->OpenPlayerLevelUpWindow(info);
    while (!CheckLevelUpFinished())
        co_await Engine::WaitForSecondsRealtime{LevelUpFinishedPoll};
}

// True once the window flag is cleared and no further level-up is due. A missing inventory or
// entry counts as not finished.
bool MetagameController::CheckLevelUpFinished() const {
    if (!_inventory)
        return false;
    const InventoryItem* experience = _inventory->GetItemByCurrencyType(CurrencyType::PlayerExperience);
    const InventoryItem* level = _inventory->GetItemByCurrencyType(CurrencyType::PlayerLevel);
    if (!experience || !level)
        return false;
    // Experience over the last level's requirement is kept, not pending.
    const auto* row = _metagameData ? _metagameData->GetPlayerLevelData(level->Count()) : nullptr;
    // Surplus experience can be enough for another level that the next refresh has yet to grant.
    // If 250 experience meets a requirement of 100, 150 is left; with 120 required next, this
    // stays false until that level is granted too.
    if (row && experience->Count() >= row->Experience() && !IsLastPlayerLevel(level->Count()))
        return false;
    return !_levelUpWindowOpened;
}

// Builds the full view of one piece of equipment: its state, its card progress and the callbacks
// for its buttons. It also writes the item into the settings of the hero it belongs to.
void MetagameController::RefreshEquipmentItem(InventoryItem* entry, GameItem* item) {
    Data::GlobalData* globalData = _globalData.Get();
    if (!entry || !item || !_inventory || !_metagameData || !globalData)
        return;
    const auto* row = dynamic_cast<const EquipmentItem*>(item->GetItemData(entry->Count()));
    // The entry's count is its level and selects the row. Equipment without an asset bundle is not
    // shown, and one from a bundle other than "default" waits until NeedLoadContent is false.
    if (!row || row->AssetBundle().empty() || (row->AssetBundle() != "default" && _metagameData->NeedLoadContent()))
        return;
    auto info = std::make_shared<EquipmentItemInfo>(*item, EquipmentItemState::Unknown, entry->Equiped());
    info->Level = entry->Count();

    const auto settingsOf = [globalData](int hero) {
        return dynamic_cast<Game::Player::PlayerSettingsModel*>(globalData->GetPlayerSettings(hero));
    };
    // The settings are updated before ChangeHero is called, so that anything it reads from them
    // already includes this item.
    if (auto* settings = settingsOf(static_cast<int>(MetagameDataUtils::GetHeroTypeByItemType(item->GetItemType()))))
        settings->SetEquipment(*entry, *item);
    auto* heroes = dynamic_cast<Heroes::HeroesController*>(_controllers.heroes.get());
    if (heroes)
        heroes->ChangeHero(0);

    const std::int32_t cards =
        _inventory->GetCarrencyCount(MetagameDataUtils::GetCurrencyTypeByItemType(row->CardItemType()), 0);
    info->State = StateOf(*entry, *row, cards, info->CountCards);
    // This is the selected hero, who may differ from the owner of the item. The info gets a
    // pointer into those settings and not a copy, so the settings must outlive it.
    if (auto* selected = settingsOf(heroes ? heroes->GetSelectedHero() : 0))
        info->Equipments = &selected->Equipments;

    Engine::ObjectRef<MetagameController> self(this);
    // The callbacks capture this price by value, so it stays that of the level shown now. A later
    // level's price reaches the view through a new info object.
    const Price price = row->GetPrice();
    info->OpenItem = [self](const std::string& id) {
        if (auto* root = self.Get())
            root->UnlockItem(id);
    };
    info->UpgradeItem = [self](const std::string& id) {
        if (auto* root = self.Get())
            root->UpgradeItem(id);
    };
    info->UpgradeItemGems = [self](const std::string& id) {
        if (auto* root = self.Get())
            root->UpgradeItemGems(id);
    };
    info->EquipItem = [self](const std::string& id) {
        if (auto* root = self.Get(); root && root->_inventory)
            root->_inventory->Equip(id);
    };
    // The exchange is worked out on each call against the current inventory, so the gem price can
    // change while the view is open. An empty exchange price or a missing controller gives 0.
    info->GetPriceGems = [self, price]() -> std::int32_t {
        auto* root = self.Get();
        if (!root || !root->_inventory)
            return 0;
        const Price gems = UI::Utils::PriceUtils::GetExchangePrice(price, *root->_inventory);
        return gems.IsEmpty() ? 0 : gems.Currencies().front().Count();
    };
    // Tests the ordinary price and not the exchanged one, so false here can mean that the player
    // still has the gem upgrade.
    info->CanUpgradeFunc = [self, price] {
        auto* root = self.Get();
        return root && root->_inventory && root->_inventory->CheckPrice(price);
    };
    info->NeedShowWarningPopup = [self] {
        auto* root = self.Get();
        return root && root->_gameProgress && root->_gameProgress->ShownWarningEquipmentPopup;
    };
    info->ToggleShowWarningPopup = [self](bool shown) {
        if (auto* root = self.Get(); root && root->_gameProgress)
            root->_gameProgress->ShownWarningEquipmentPopup = shown;
    };
    info->StartTutorial = [self](const std::string& itemID) {
        auto* root = self.Get();
        if (auto* tutorial = root ? root->_tutorialManager.Get() : nullptr)
            tutorial->SetShowStepType(root->_restartEquipSteps, itemID);
    };
    auto* ui = _metagameUIController.Get();
    if (ui && ui->GetEntityTypeRefresher(EntityType::EquipmentItem))
        ui->Refresh(EntityType::EquipmentItem, info);
}

void MetagameController::CreateItem(const std::string& id) {
    if (_metagameData && _inventory)
        ControllerUtils::CreateItem(*_metagameData, *_inventory, id, 1);
}

void MetagameController::UpgradeItem(const std::string& id) {
    if (_metagameData && _inventory)
        ControllerUtils::UpgradeItem(*_metagameData, *_inventory, id);
}

// Upgrades an item for the exchanged form of its price, worked out from what the inventory holds
// at this moment. UpgradeItem leaves the price to ControllerUtils instead.
void MetagameController::UpgradeItemGems(const std::string& id) {
    if (!_metagameData || !_inventory)
        return;
    const InventoryItem* entry = _inventory->GetItem(id);
    const GameItem* item = _metagameData->GetGameItem(id);
    const auto* row = entry && item ? item->GetItemData(entry->Count()) : nullptr;
    // The cast of a null row gives null, so the check below covers an unknown entry, an unknown
    // item, a missing row and a row that cannot be upgraded.
    const auto* upgradable = dynamic_cast<const IUpgradableItem*>(row);
    if (!upgradable)
        return;
    // The reason follows the row's type: equipment rows get their own, and other upgradable rows
    // are reported as production items.
    const ChangeAmountReason reason = dynamic_cast<const EquipmentItem*>(row)
                                          ? ChangeAmountReason::UpgradeEquipmentItem
                                          : ChangeAmountReason::UpgradeProductionItem;
    _inventory->UpgradeItem(UI::Utils::PriceUtils::GetExchangePrice(upgradable->GetPrice(), *_inventory), id, reason);
}

void MetagameController::UnlockItem(const std::string& id) {
    if (_inventory)
        ControllerUtils::UnlockItem(*_inventory, id, ChangeAmountReason::UnlockItemOperation);
}

bool MetagameController::CheckUnlockItem(const std::string& id) const {
    return _inventory && _inventory->CheckUnlockItem(id);
}

bool MetagameController::CheckEquipedItem(const std::string& id) const {
    return _inventory && _inventory->CheckEquipedItem(id);
}

// Marks every entry as modified, which makes the registered refreshers run for the whole inventory
// and not only for what has changed.
void MetagameController::SetModifiedItems() {
    if (!_inventory)
        return;
    for (const auto& entry : _inventory->Items())
        _inventory->SetModified(entry.get(), false);
}

} // namespace Metagame
