/*
 * Places the inventory's chests in a fixed row of slots, runs their unlock timers and opens them
 * for a price or for free when the time is up. An inventory change reaches RefreshChestItem, which
 * first brings the slots in line with the count and then pushes a record for the slots concerned.
 * The actions in those records lead back to UnlockChest, OpenBuyChestWindow or BuyChest, which
 * change the slot and mark the chests modified so that the views follow. Timers and speed-up
 * counts live in the saved chests model, and times are absolute ticks. After Dispose the
 * collaborators are null and bound actions do nothing.
 */
#include "metagame/chests/ChestController.h"

#include "core/time/GameDateTime.h"
#include "data/chests/ChestUtils.h"
#include "data/inventory/Inventory.h"
#include "data/models/ChestsModel.h"
#include "data/models/GameProgressModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/tables/GameBuffLookup.h"
#include "data/tables/ISubscriptionsHelper.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/views/ChestFillingInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/TimeSpan.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/utils/PriceUtils.h"

#include <algorithm>
#include <cmath>

namespace Metagame::Chests {

namespace {

using MetagameTablesData::GameBuffData;
using MetagameTablesData::GameBuffParamType;
using MetagameTablesData::GameBuffType;
using MetagameTablesData::ItemType;
using MetagameTablesData::MetagameDataUtils;
using MetagameTablesData::Chests::StateChest;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// Drives both the inventory refreshers and the ids that MarkChestsModified marks; a chest type
// left out here would get no slot.
constexpr ItemType SlotChestTypes[] = {ItemType::CurrencyCommonChest, ItemType::CurrencyUncommonChest,
                                       ItemType::CurrencyRareChest, ItemType::CurrencyEpicChest,
                                       ItemType::CurrencyLegendaryChest};

std::int64_t NowTicks() {
    return Halvo::Core::TimeUtils::GameDateTime::Now().Ticks();
}

const GameBuffData* PerkRow(const MetagameTablesData::MetagameData& data, GameBuffType type) {
    return MetagameTablesData::FindGameBuff(data.GameBuffsData, type);
}

// The handle is locked after the wait, not before, so a wait that ends after Dispose calls
// nothing. The arguments are taken by value because the frame outlives the call that started it.
Engine::Routine WaitThen(double seconds, std::weak_ptr<ChestController*> self, void (ChestController::*then)()) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    if (auto alive = self.lock())
        ((*alive)->*then)();
}

} // namespace

// The slots are filled before the refreshers are registered, since a refresh reads them. Settings
// and the speed-up level come before the first push, which depends on the level.
ChestController::ChestController(Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
                                 Inventory::Inventory* inventory, const Data::ISubscriptionsHelper* subscriptionsHelper,
                                 UI::Metagame::MetaGameUIController* metagameUIController,
                                 const GameProgressModel* gameProgressModel, ChestsModel* chestsModel,
                                 const StoreStatisticsModel* storeStatisticsModel)
    : _monoBehaviour(monoBehaviour)
    , _metagameData(metagameData)
    , _inventory(inventory)
    , _subscriptionsHelper(subscriptionsHelper)
    , _metagameUIController(metagameUIController)
    , _gameProgressModel(gameProgressModel)
    , _chestsModel(chestsModel)
    , _storeStatisticsModel(storeStatisticsModel)
    , _self(std::make_shared<ChestController*>(this)) {
    if (!_metagameData || !_inventory || !_chestsModel)
        throw std::invalid_argument("ChestController: the tables, the inventory and the chests model are required");
    // Saves from before the slots existed have none.
    if (!_chestsModel->Chests)
        _chestsModel->Chests.emplace();
    // Adds the missing slots behind the saved ones. A save with two slots keeps both and gets new
    // ones from index 2 on, empty and with no timer.
    for (auto index = static_cast<std::int32_t>(_chestsModel->Chests->size()); index < ChestsModel::MAX_CHEST_SLOTS;
         ++index)
        _chestsModel->Chests->push_back(ChestSlotModel{index, {}, 0});

    _showSubscriptionHintSpeedUpCount = 5;
    for (const ItemType type : SlotChestTypes)
        _inventory->RegisterRefrefreshByItemType(
            type, [this](InventoryItem* entry, GameItem* item) { RefreshChestItem(entry, item); });
    // Takes the first row of each type for its id; a type without a row is left out.
    for (const ItemType type : SlotChestTypes) {
        const auto row = std::find_if(_metagameData->Chests.begin(), _metagameData->Chests.end(),
                                      [type](const ChestData& chest) { return chest.GetItemType() == type; });
        if (row != _metagameData->Chests.end())
            _refreshItemIDs.push_back(row->ID());
    }
    if (_metagameUIController)
        _openChestText =
            _metagameUIController->GetSettingStringParametr(UI::Metagame::MetagameTextSettingType::OpenChest);
    _chestSpeedUpPricePerMinute =
        _metagameData->GetSettingFloatParametr(MetagameTablesData::MetagameData::ChestSpeedupPerMinutePrice, 0.0f);
    // Released at Dispose, so a perk change after the map was left reaches no controller.
    if (const GameBuffData* fast = PerkRow(*_metagameData, GameBuffType::FastChests))
        _perkReactions.push_back(fast->RegisterActivationAction(MetagameTablesData::GameBuffActions::Mode::Replaces,
                                                                [this](bool enable) { SwitchFastChestBuff(enable); }));
    // This perk changes no timer, so its reaction just pushes the records again.
    if (const GameBuffData* stopAds = PerkRow(*_metagameData, GameBuffType::StopAdvertising))
        _perkReactions.push_back(stopAds->RegisterActivationAction(MetagameTablesData::GameBuffActions::Mode::Adds,
                                                                   [this](bool) { Refresh(); }));
    _showSubscriptionHintSpeedUpCount = _metagameData->GetSettingIntParametr(ShowSubscriptionHintSpeedUpCount, 5);
    _adsChestSpeedupTime = _metagameData->GetSettingFloatParametr(AdsChestSpeedupTimeParamName, 0.0f);
    SetAdsSpeedUpLevel();

    const std::int64_t now = NowTicks();
    // A period that ended while the map was closed is reset at once. Otherwise the counts still
    // apply, and the reset waits for the time that remains.
    if (_chestsModel->SpeedUpRefreshTimeTicks < now) {
        ResetSpeedUpPeriod();
    } else {
        PushSpeedUpInfo();
        if (auto* host = _monoBehaviour.Get()) {
            const double seconds =
                static_cast<double>(_chestsModel->SpeedUpRefreshTimeTicks - now) / Runtime::TimeSpan::TicksPerSecond;
            host->StartCoroutine(WaitThen(seconds, _self, &ChestController::ResetSpeedUpPeriod));
        }
    }
}

ChestController::~ChestController() = default;

// The handle goes first, which turns off bound actions and pending waits. The pointers are then
// cleared, so calls that still arrive, such as an inventory refresh, stop at the null checks.
void ChestController::Dispose() {
    _self.reset();
    _perkReactions.clear();
    _monoBehaviour = nullptr;
    _metagameData = nullptr;
    _inventory = nullptr;
    _subscriptionsHelper = nullptr;
    _metagameUIController = nullptr;
    _gameProgressModel = nullptr;
    _chestsModel = nullptr;
    _storeStatisticsModel = nullptr;
    _refreshItemIDs.clear();
    _openChestText = {};
}

// The action receives the controller as an argument, so it should capture plain values such as the
// slot index and the item, not this. Otherwise the check of the handle would protect nothing.
std::function<void()> ChestController::Bind(std::function<void(ChestController&)> action) const {
    std::weak_ptr<ChestController*> self = _self;
    return [self, action = std::move(action)] {
        if (auto alive = self.lock())
            action(**alive);
    };
}

// Picks the level by the number of finished story missions; without a progress model that number
// is 0.
void ChestController::SetAdsSpeedUpLevel() {
    // A paying player keeps the level reached.
    if (_storeStatisticsModel && _storeStatisticsModel->GetPayingPlayerType() != PayingPlayerType::Free)
        return;
    const auto finished =
        _gameProgressModel ? static_cast<std::int32_t>(_gameProgressModel->StorylineFinishedMissions.size()) : 0;
    const auto* level = ChestUtils::GetAdsSpeedUpLevelByMissions(*_metagameData, finished);
    // The used count is cleared when the level really changes. With the same level it stays, so
    // opening the map again does not hand back speed-ups already used.
    if (level && level->SpeedUpLevel() != _chestsModel->AdsSpeedUpLevel) {
        _chestsModel->AdsSpeedUpLevel = level->SpeedUpLevel();
        _chestsModel->CurrentSpeedUpCount = 0;
    }
}

// The next period starts tomorrow at the set number of hours after midnight, whatever the time is
// now: with 3 hours, a reset at 10:00 or at 23:00 both give 03:00 tomorrow.
void ChestController::ResetSpeedUpPeriod() {
    if (!_chestsModel || !_metagameData)
        return;
    _chestsModel->CurrentSpeedUpCount = 0;
    const Runtime::DateTime today = Halvo::Core::TimeUtils::GameDateTime::Today();
    const float hours = _metagameData->GetSettingFloatParametr(AdsChestSpeedupRefreshTimeParamName, 0.0f);
    _chestsModel->SpeedUpRefreshTimeTicks =
        (today + Runtime::TimeSpan::FromDays(1) + Runtime::TimeSpan::FromHours(hours)).Ticks();
    PushSpeedUpInfo();
    Refresh();
}

// Tells the view whether the speed-ups are used up. With a maximum of 3, a count of 3 sends the
// time of the next reset, while a count of 2 sends the current time. An unknown level counts as
// not waiting.
void ChestController::PushSpeedUpInfo() {
    if (!_metagameData || !_chestsModel || !_metagameUIController)
        return;
    const auto* level = ChestUtils::GetAdsSpeedUpLevelData(*_metagameData, _chestsModel->AdsSpeedUpLevel);
    const bool waiting = level && _chestsModel->CurrentSpeedUpCount >= level->SpeedUpCount();
    _metagameUIController->Refresh(
        EntityType::ChestSpeedUp,
        std::make_shared<ChestsSpeedUpInfo>(waiting, waiting ? _chestsModel->SpeedUpRefreshTimeTicks : NowTicks()));
}

void ChestController::Refresh() {
    if (!_chestsModel || !_metagameData || !_inventory)
        return;
    // A copy: a refresh may change the slots.
    const std::vector<ChestSlotModel> slots = *_chestsModel->Chests;
    for (const ChestSlotModel& slot : slots) {
        if (slot.ItemID.empty())
            continue;
        if (auto* item = _metagameData->GetGameItem(slot.ItemID))
            RefreshChestItem(_inventory->GetItem(slot.ItemID), item);
    }
}

// Null for an index out of range and after Dispose. The pointer goes into the vector, so fetch it
// again in each later action instead of keeping it.
ChestSlotModel* ChestController::Slot(std::int32_t slot) const {
    if (!_chestsModel || slot < 0 || slot >= static_cast<std::int32_t>(_chestsModel->Chests->size()))
        return nullptr;
    return &(*_chestsModel->Chests)[static_cast<std::size_t>(slot)];
}

// Null also for an item whose data is not a chest, so callers use it as a type check too.
const ChestController::ChestData* ChestController::ChestRow(const GameItem* item) const {
    return item ? dynamic_cast<const ChestData*>(item->GetItemData()) : nullptr;
}

// Works in two steps: match the slots to the inventory count, then push records. With 3 held, 1
// placed and two slots empty, both are filled. A count below the placed number but above 0 changes
// no slot, because OpenChest empties the exact slot it opened.
void ChestController::RefreshChestItem(InventoryItem* entry, GameItem* item) {
    if (!_chestsModel || !_metagameData || !ChestRow(item) || item->ID().empty())
        return;
    const std::string id = item->ID();
    std::vector<ChestSlotModel>& slots = *_chestsModel->Chests;
    // The same chest may sit in several slots, so slots are counted rather than searched for one
    // match.
    const auto placed = static_cast<std::int32_t>(
        std::count_if(slots.begin(), slots.end(), [&id](const ChestSlotModel& slot) { return slot.ItemID == id; }));
    const std::int32_t held = entry ? entry->Count() : 0;
    if (held > placed) {
        // Chests beyond the free slots wait in the inventory.
        for (std::int32_t missing = held - placed; missing > 0; --missing) {
            const auto empty = std::find_if(slots.begin(), slots.end(),
                                            [](const ChestSlotModel& slot) { return slot.ItemID.empty(); });
            if (empty == slots.end())
                break;
            // The first empty slot is used, and zero ticks mean that the timer has not been
            // started.
            empty->ItemID = id;
            empty->UnlockedTicks = 0;
        }
    } else if (held == 0) {
        const auto first =
            std::find_if(slots.begin(), slots.end(), [&id](const ChestSlotModel& slot) { return slot.ItemID == id; });
        if (first != slots.end()) {
            first->ItemID.clear();
            first->UnlockedTicks = 0;
        }
    }

    // Asked after the slots were matched, so a chest just removed no longer blocks the others.
    const std::int32_t unlocking = GetUnlockingChestIndex();
    const std::int64_t now = NowTicks();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(slots.size()); ++index) {
        const ChestSlotModel& slot = slots[static_cast<std::size_t>(index)];
        // Empty slots are pushed whatever chest this refresh is for: an emptied slot no longer
        // carries an id by which its own chest's refresh could find it.
        if (slot.ItemID.empty()) {
            Push(index, std::make_shared<ChestSlotInfo>(StateChest::Empty));
            continue;
        }
        // Other chests' slots are pushed by their own refresh, which is why a change that affects
        // several chests has to mark them all.
        if (slot.ItemID != id)
            continue;
        const auto* slotItem = _metagameData->GetGameItem(slot.ItemID);
        const ChestData* chest = ChestRow(slotItem);
        if (!chest) {
            Push(index, std::make_shared<ChestSlotInfo>(StateChest::Empty));
            continue;
        }
        auto info = std::make_shared<ChestSlotInfo>();
        info->ItemType = slotItem->GetItemType();
        info->IconSprite = chest->IconSprite();
        info->PriceMinute = GetChestSpeedUpPricePerMinute();
        const std::int64_t openTime = GetOpenTime(*chest);
        // Halves to even, as the default rounding mode does.
        info->TotalSeconds = static_cast<std::int32_t>(
            std::nearbyint(static_cast<float>(openTime) / static_cast<float>(Runtime::TimeSpan::TicksPerSecond)));
        // A chest not yet started can be unlocked if no other timer runs; otherwise the press
        // offers to buy it.
        if (slot.UnlockedTicks <= 0) {
            if (unlocking == -1) {
                info->State = StateChest::ReadyUnlock;
                // A length of time here, as no timer runs yet. In the Unlocking state the same
                // field holds the absolute tick at which the timer ends.
                info->UnlockTime = openTime;
                info->UseSlotAction =
                    Bind([index, slotItem](ChestController& self) { self.UnlockChest(index, slotItem); });
            } else {
                info->State = StateChest::RequirementAnotherChest;
                info->UseSlotAction =
                    Bind([index, slotItem](ChestController& self) { self.OpenBuyChestWindow(index, slotItem); });
            }
        } else if (now >= slot.UnlockedTicks) {
            info->State = StateChest::ReadyOpen;
            // Free only for this timer: a press kept from before the slot was emptied and refilled does nothing.
            info->UseSlotAction = Bind([index, slotItem, ticks = slot.UnlockedTicks](ChestController& self) {
                const ChestSlotModel* current = self.Slot(index);
                if (current && current->UnlockedTicks == ticks)
                    self.BuyChest(index, slotItem, Price());
            });
        } else if (unlocking == index) {
            info->State = StateChest::Unlocking;
            info->UnlockTime = slot.UnlockedTicks;
            info->UseSlotAction =
                Bind([index, slotItem](ChestController& self) { self.OpenBuyChestWindow(index, slotItem); });
            // Changes no slot itself: it marks the chests, and the refresh that follows finds the
            // time reached and gives ReadyOpen.
            info->SelfUseSlotAction =
                Bind([index, slotItem](ChestController& self) { self.SetReadyOpenState(index, slotItem); });
        }
        // Priced for the full opening time, not for what is left; OpenBuyChestWindow works out the
        // remaining price when pressed.
        const Price price =
            MetagameDataUtils::GetSpeedUpFloorPrice(static_cast<float>(info->TotalSeconds) / 60.0f, info->PriceMinute);
        info->ChestFillingInfo = std::make_shared<ChestFillingInfo>(
            *chest, std::make_shared<ChestButtonInfo>(info->State, price, info->TotalSeconds, info->UnlockTime,
                                                      info->PriceMinute, info->UseSlotAction));
        // Fetched when the view asks, so the counts are current even if the record is old. After
        // Dispose the view gets an empty info.
        std::weak_ptr<ChestController*> self = _self;
        info->GetSpeedUpInfo = [self, index, slotItem] {
            auto alive = self.lock();
            return alive ? (*alive)->GetSpeedUpInfo(slotItem, index) : SpeedUpChestInfo{};
        };
        Push(index, std::move(info));
    }
}

void ChestController::Push(std::int32_t slot, std::shared_ptr<ChestSlotInfo> info) const {
    if (_metagameUIController)
        _metagameUIController->Refresh(MetagameDataUtils::GetEntityTypeByChestSlotIndex(slot), std::move(info));
}

// Index of the first slot whose timer still runs, or -1. Finished chests do not count, so one
// waiting to be opened does not stop the next from being unlocked.
std::int32_t ChestController::GetUnlockingChestIndex() const {
    if (!_chestsModel || !_metagameData)
        return -1;
    const std::int64_t now = NowTicks();
    const std::vector<ChestSlotModel>& slots = *_chestsModel->Chests;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const ChestSlotModel& slot = slots[index];
        if (!slot.ItemID.empty() && slot.UnlockedTicks != 0 && ChestRow(_metagameData->GetGameItem(slot.ItemID)) &&
            slot.UnlockedTicks > now)
            return static_cast<std::int32_t>(index);
    }
    return -1;
}

// Time since the timer ended: five minutes after the end gives plus five minutes, five minutes
// before it gives minus five. True means that the slot holds a known chest, not that it is
// unlocked; with no timer started the ticks are simply the current time.
bool ChestController::GetTimeUnlock(std::int32_t slot, std::int64_t& ticks) const {
    ticks = 0;
    const ChestSlotModel* model = Slot(slot);
    if (!model || model->ItemID.empty() || !_metagameData || !ChestRow(_metagameData->GetGameItem(model->ItemID)))
        return false;
    ticks = NowTicks() - model->UnlockedTicks;
    return true;
}

// 0 stands for no perk, and both callers then use the plain time and price.
float ChestController::FastChestsSpeed() const {
    if (!_chestsModel || !_chestsModel->FastChestBuff || !_metagameData)
        return 0.0f;
    const GameBuffData* fast = PerkRow(*_metagameData, GameBuffType::FastChests);
    return fast ? fast->GetParam(GameBuffParamType::Speed) : 0.0f;
}

// The time is divided by the perk's speed: at speed 2 a 60-minute chest takes 30.
std::int64_t ChestController::GetOpenTime(const ChestData& chestData) const {
    const float speed = FastChestsSpeed();
    const float factor = speed > 0.0f ? 1.0f / speed : 1.0f;
    const std::int64_t ticks = Runtime::TimeSpan::FromMinutes(chestData.UnlockTime()).Ticks();
    // The factor is single precision; the product is not, so that an hour stays an hour (a float holds tick
    // counts of minutes only to a few hundred microseconds).
    return static_cast<std::int64_t>(static_cast<double>(ticks) * static_cast<double>(factor));
}

// The price per minute rises by the same speed by which the time falls, so the price of a whole
// chest stays equal before rounding: 60 minutes at 0.5 and 30 minutes at 1.0 both make 30.
// Changing one of the two without the other would shift prices with the perk.
float ChestController::GetChestSpeedUpPricePerMinute() const {
    const float speed = FastChestsSpeed();
    return speed > 0.0f ? _chestSpeedUpPricePerMinute * speed : _chestSpeedUpPricePerMinute;
}

// Marks all slot chest types, because starting or opening one chest changes what the others offer,
// and a refresh covers a single id.
void ChestController::MarkChestsModified() {
    if (!_inventory)
        return;
    for (const std::string& id : _refreshItemIDs)
        _inventory->SetModified(id, false);
}

// Does not look for another running timer; RefreshChestItem binds this action just to slots seen
// while none ran. The end is fixed with the perk as it is now, and SwitchFastChestBuff adjusts it
// if the perk changes.
void ChestController::UnlockChest(std::int32_t slot, const GameItem* item) {
    ChestSlotModel* model = Slot(slot);
    const ChestData* chest = ChestRow(item);
    if (!model || !chest)
        return;
    model->UnlockedTicks = NowTicks() + GetOpenTime(*chest);
    MarkChestsModified();
}

// Sets the price on a copy, so the stored text keeps its placeholder for the next dialog.
UI::Metagame::LocalizedString ChestController::OpenChestText(const Price& price) const {
    UI::Metagame::LocalizedString text = _openChestText;
    text.parameters.SetParameterValue("0", UI::Utils::PriceUtils::GetPriceText(price));
    return text;
}

// A started timer gives a dialog whose price follows the time left; one not started gives a fixed
// price for the full time. An empty price, or no UI to ask with, goes straight to BuyChest.
void ChestController::OpenBuyChestWindow(std::int32_t slot, const GameItem* item) {
    ChestSlotModel* model = Slot(slot);
    const ChestData* chest = ChestRow(item);
    if (!model || !chest)
        return;
    if (model->UnlockedTicks != 0) {
        // The ticks are subtracted as integers and narrowed to float after the division, since
        // absolute ticks are too large for a float to keep the difference.
        const float minutesLeft = static_cast<float>(static_cast<double>(model->UnlockedTicks - NowTicks()) /
                                                     Runtime::TimeSpan::TicksPerMinute);
        const Price price = MetagameDataUtils::GetSpeedUpFloorPrice(minutesLeft, GetChestSpeedUpPricePerMinute());
        if (price.IsEmpty() || !_metagameUIController) {
            BuyChest(slot, item, price);
            return;
        }
        // Remembered to recognise this timer later: a speed-up, a perk change or an opening gives
        // the slot other ticks.
        const std::int64_t unlockedTicks = model->UnlockedTicks;
        std::weak_ptr<ChestController*> self = _self;
        // Looks up the controller, the dialog and the slot anew on each call, because the map may
        // have been left in between. When one is missing or the chest changed, it returns 0 and
        // leaves the dialog alone.
        _metagameUIController->OpenSimpleDialog([self, slot, item, unlockedTicks]() -> float {
            auto alive = self.lock();
            auto* controller = alive ? *alive : nullptr;
            auto* dialog = controller && controller->_metagameUIController
                               ? controller->_metagameUIController->simpleDialog()
                               : nullptr;
            const ChestSlotModel* model = controller ? controller->Slot(slot) : nullptr;
            // The chest was opened or its timer changed meanwhile: this dialog's price is stale.
            if (!dialog || !model || !item || model->ItemID != item->ID() || model->UnlockedTicks != unlockedTicks)
                return 0.0f;
            return ChestUtils::PriceRefresh(
                unlockedTicks, controller->GetChestSpeedUpPricePerMinute(),
                [controller, dialog](const Price& price) { dialog->SetText(controller->OpenChestText(price)); },
                [controller, dialog, slot, item](const Price& price) {
                    // Bound through the handle instead of using the controller pointer, as the
                    // press comes later than this call.
                    dialog->SetFinishAction(
                        controller->Bind([slot, item, price](ChestController& c) { c.BuyChest(slot, item, price); }));
                },
                [controller, dialog, slot, item] {
                    // An empty price: the chest is opened without payment and the dialog is
                    // closed.
                    controller->BuyChest(slot, item, Price());
                    dialog->Close();
                });
        });
        return;
    }
    // No timer runs, so the price covers the full opening time with the perk included and does not
    // fall while the dialog is open.
    const float minutes =
        static_cast<float>(static_cast<double>(GetOpenTime(*chest)) / Runtime::TimeSpan::TicksPerMinute);
    const Price price = MetagameDataUtils::GetSpeedUpFloorPrice(minutes, GetChestSpeedUpPricePerMinute());
    if (price.IsEmpty() || !_metagameUIController) {
        BuyChest(slot, item, price);
        return;
    }
    _metagameUIController->OpenSimpleDialog(
        OpenChestText(price), Bind([slot, item, price](ChestController& c) { c.BuyChest(slot, item, price); }));
}

// Checks the room for the contents before anything is paid or generated. With too little room the
// player decides in the popup; without a UI the chest is opened all the same.
void ChestController::BuyChest(std::int32_t slot, const GameItem* item, const Price& price) {
    const ChestSlotModel* model = Slot(slot);
    // A stale or repeated press: the slot no longer holds this chest.
    if (!model || !item || model->ItemID != item->ID() || !_inventory || !_metagameData)
        return;
    const auto space = ChestUtils::CheckSpace(*_metagameData, *_inventory, item->ID());
    if (space != Inventory::StorageFillType::NotFull && _metagameUIController) {
        // Full metal points to the mine, any other shortage to the farm. The popup's action calls
        // OpenChest and not BuyChest, which would run the same check and show the popup again.
        _metagameUIController->OpenNoSpaceInStoragePopup(
            space == Inventory::StorageFillType::MetalFull ? EntityType::Mine : EntityType::Ferma,
            Bind([slot, item, price](ChestController& c) { c.OpenChest(slot, item, price); }));
        return;
    }
    OpenChest(slot, item, price);
}

// Repeats the checks of BuyChest because the popup may have stayed open while the slot changed.
void ChestController::OpenChest(std::int32_t slot, const GameItem* item, const Price& price) {
    ChestSlotModel* model = Slot(slot);
    if (!model || !item || model->ItemID != item->ID() || !_inventory || !_metagameData)
        return;
    const ChestData* chest = ChestRow(item);
    if (!chest)
        return;
    auto set = std::make_shared<Inventory::InventoryItemSet>();
    ChestUtils::GenerateChestItemSet(*_metagameData, *_inventory, item->ID(), *set);
    // The inventory decides whether the opening goes through. On a refusal the slot, its timer and
    // the other chests stay as they were.
    if (!_inventory->OpenChestItems(price, item->ID(), *set, Reason::OpenChestItems))
        return;
    // Emptied by index, not left to RefreshChestItem, which clears a slot just when none of that
    // chest is held. With the same chest in slots 0 and 2, opening slot 2 must leave slot 0 and
    // its timer untouched.
    model->ItemID.clear();
    model->UnlockedTicks = 0;
    MarkChestsModified();
    // The level and the icon are for the opening window, so they are filled in once the opening
    // has succeeded and before the set is moved away.
    set->chestLevel = chest->ChestLevel();
    set->chestIcon = chest->Icon();
    if (_metagameUIController)
        _metagameUIController->OpenOpeningChestWindow(std::move(set));
}

// The slot and the item are not needed: the new state follows from the clock at the next refresh.
void ChestController::SetReadyOpenState(std::int32_t, const GameItem*) {
    MarkChestsModified();
}

// Without a level row the maximum is 0. Without a subscriptions helper the stop-ads perk counts as
// absent.
SpeedUpChestInfo ChestController::GetSpeedUpInfo(const GameItem* item, std::int32_t slot) {
    SpeedUpChestInfo info;
    if (!_chestsModel || !_metagameData)
        return info;
    const auto* level = ChestUtils::GetAdsSpeedUpLevelData(*_metagameData, _chestsModel->AdsSpeedUpLevel);
    info.CurrentSpeedUpCount = _chestsModel->CurrentSpeedUpCount;
    info.MaxSpeedUpCount = level ? level->SpeedUpCount() : 0;
    info.SpeedUpSuccessAction = Bind([item, slot](ChestController& c) { c.ApplySpeedUp(item, slot); });
    info.AdsChestSpeedUpTime = _adsChestSpeedupTime;
    info.HasBuffStopAds = _subscriptionsHelper && _subscriptionsHelper->HasGameBuff(GameBuffType::StopAdvertising);
    // The hint appears once enough speed-ups were used since its last reset: with a threshold of
    // 5, from the fifth on.
    info.HasHintSubscription = _chestsModel->HintSpeedUpCount >= _showSubscriptionHintSpeedUpCount;
    info.ResetHintSubscriptionAction = Bind([](ChestController& c) {
        if (c._chestsModel)
            c._chestsModel->HintSpeedUpCount = 0;
    });
    return info;
}

// Moves the end of the timer closer: with 3 hours left and a speed-up of half an hour, 2.5 remain.
// The end may fall into the past, which makes the chest ready to open.
void ChestController::ApplySpeedUp(const GameItem* item, std::int32_t slot) {
    ChestSlotModel* model = Slot(slot);
    if (!model || !item || !_inventory)
        return;
    model->UnlockedTicks -= Runtime::TimeSpan::FromHours(_adsChestSpeedupTime).Ticks();
    _inventory->SetModified(item->ID(), false);
    // Two separate counts: this one is limited by the level and cleared with the period, while the
    // hint count below runs on across periods until the hint's own reset.
    _chestsModel->CurrentSpeedUpCount += 1;
    _chestsModel->HintSpeedUpCount += 1;
    PushSpeedUpInfo();
    // A finished timer also lets other chests be unlocked, so all slots are refreshed and not just
    // this chest's.
    if (NowTicks() >= model->UnlockedTicks)
        Refresh();
}

// Rescales running timers when the perk goes on or off. At speed 2, 60 minutes left become 30; if
// it ends with 20 left, they become 40. A call with the state already set returns early, as
// scaling twice would shorten the time twice.
void ChestController::SwitchFastChestBuff(bool enable) {
    if (!_chestsModel || !_metagameData || enable == _chestsModel->FastChestBuff)
        return;
    const GameBuffData* fast = PerkRow(*_metagameData, GameBuffType::FastChests);
    if (!fast)
        return;
    // Set before the final Refresh, which reads it for the opening times and prices in the new
    // records.
    _chestsModel->FastChestBuff = enable;
    const float speed = fast->GetParam(GameBuffParamType::Speed);
    if (speed <= 0.0f)
        throw std::logic_error("ChestController: the FastChests perk needs a Speed above 0");
    const float factor = enable ? 1.0f / speed : speed;
    const std::int64_t now = NowTicks();
    for (ChestSlotModel& slot : *_chestsModel->Chests) {
        // Finished chests stay finished, and those not started need no change: UnlockChest applies
        // the perk when their timer begins.
        if (!slot.ItemID.empty() && slot.UnlockedTicks > now)
            slot.UnlockedTicks = now + static_cast<std::int64_t>(static_cast<double>(slot.UnlockedTicks - now) *
                                                                 static_cast<double>(factor));
    }
    Refresh();
}

} // namespace Metagame::Chests
