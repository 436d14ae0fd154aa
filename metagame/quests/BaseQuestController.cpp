/*
 * Runs one section of periodical quests: it rolls the set, keeps the quests' counters registered,
 * fills the records the screens show and pays the rewards. Init must come first, since it sets the
 * section that the lookups use. Init, ForceRefresh and the timer all lead to InitSlots, which
 * rolls a new set when due, lets the screen register its slots, refreshes them and restarts the
 * timer. The screens act through callbacks in those records; the ones leading back to the
 * controller hold weak handles and do nothing after Dispose.
 */
#include "metagame/quests/BaseQuestController.h"

#include "core/time/GameDateTime.h"
#include "data/chests/ChestUtils.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryItemSet.h"
#include "data/models/PeriodicalQuestsModel.h"
#include "data/statistics/QuestStatistics.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/views/ChestFillingInfo.h"
#include "data/views/PeriodicalQuestInfo.h"
#include "data/views/QuestInfo.h"
#include "data/views/QuestSlotInfo.h"
#include "platform/engine/Component.h"
#include "platform/runtime/TimeSpan.h"
#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>
#include <stdexcept>

namespace Metagame::Quests {

namespace {

using MetagameTablesData::GameBuffType;
using MetagameTablesData::Chests::ChestData;
using MetagameTablesData::Quests::QuestType;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;
using StorageFillType = Inventory::StorageFillType;

// Null for an empty ID or one without a row. The result points into the tables and is valid as
// long as they are.
const ChestData* FindChest(const MetagameTablesData::MetagameData& data, const std::string& chestID) {
    if (chestID.empty())
        return nullptr;
    const auto chest = std::find_if(data.Chests.begin(), data.Chests.end(),
                                    [&chestID](const ChestData& row) { return row.ID() == chestID; });
    return chest == data.Chests.end() ? nullptr : &*chest;
}

// A free function, so that the coroutine frame holds a weak handle and no pointer to the
// controller, which may be gone when the wait ends.
Engine::Routine WaitThenRefresh(double seconds, std::weak_ptr<BaseQuestController*> self) {
    // A moment already past still waits one frame, so the refresh does not run inside the call
    // that starts the routine.
    if (seconds > 0.0)
        co_await Engine::WaitForSecondsRealtime{seconds};
    else
        co_await Engine::NextFrame{};
    // Forced: the timer's end rolls a new set whatever CheckRefreshQuestPool answers.
    if (auto alive = self.lock())
        (*alive)->ForceRefresh(true);
}

} // namespace

BaseQuestController::BaseQuestController(Engine::Component* monoBehaviour,
                                         const MetagameTablesData::MetagameData* metagameData,
                                         Inventory::Inventory* inventory,
                                         UI::Metagame::MetaGameUIController* metagameUIController,
                                         QuestStatistics* questStatistics, PeriodicalQuestsModel* periodicalQuestsModel,
                                         const GameProgressModel* gameProgressModel)
    : _metagameData(metagameData)
    , _inventory(inventory)
    , _metagameUIController(metagameUIController)
    , _periodicalQuestsModel(periodicalQuestsModel)
    , _gameProgressModel(gameProgressModel)
    , _questStatistics(questStatistics)
    , _monoBehaviour(monoBehaviour)
    , _self(std::make_shared<BaseQuestController*>(this)) {
    // The host, the screen controller and the game progress may be null: without a host no timer
    // runs, and without the screen controller no record is sent.
    if (!_metagameData || !_inventory || !_questStatistics || !_periodicalQuestsModel)
        throw std::invalid_argument(
            "BaseQuestController: the tables, the inventory, the quest statistics and the section are required");
}

// Covers a controller destroyed without Dispose; after Dispose the host is already null and
// nothing is left to stop.
BaseQuestController::~BaseQuestController() {
    if (auto* host = _monoBehaviour.Get())
        host->StopCoroutine(_timerRoutine);
}

void BaseQuestController::Dispose() {
    if (auto* host = _monoBehaviour.Get())
        host->StopCoroutine(_timerRoutine);
    _timerRoutine = {};
    // Through weak handles: at the app's end the saved state may already be gone.
    for (const auto& bound : _boundQuests)
        if (auto quest = bound.lock()) {
            // The quests can outlive the controller, so the screens' callbacks are taken off them
            // here.
            quest->RefreshAction = {};
            quest->SlotRefreshAction = {};
        }
    _boundQuests.clear();
    // Expires the weak handles, which turns the timer's end and the callbacks made by Bind into
    // calls that do nothing.
    _self.reset();
    _monoBehaviour = nullptr;
    _metagameData = nullptr;
    _inventory = nullptr;
    _metagameUIController = nullptr;
    _periodicalQuestsModel = nullptr;
    _gameProgressModel = nullptr;
    _questStatistics = nullptr;
}

// Wraps an action for later use by screens and pop-ups. The handle locks a shared cell holding the
// raw pointer, not the controller itself: it tells whether the controller is still in use and does
// not extend its life.
std::function<void()> BaseQuestController::Bind(std::function<void(BaseQuestController&)> action) const {
    std::weak_ptr<BaseQuestController*> self = _self;
    return [self, action = std::move(action)] {
        if (auto alive = self.lock())
            action(**alive);
    };
}

void BaseQuestController::Init(EntityType questEntityType, SectionQuestType sectionQuestType, ItemType currencyItemType,
                               EntityType currencyEntityType) {
    // Set before SectionRow is called, because that lookup compares the rows with
    // _sectionQuestType.
    _questEntityType = questEntityType;
    _sectionQuestType = sectionQuestType;
    _currencyItemType = currencyItemType;
    _currencyEntityType = currencyEntityType;
    // Without a row for the section the refresh price stays unset, and RefreshSlot shows a default
    // price in its place.
    if (const auto* row = SectionRow()) {
        _refreshPrice = Price(PriceCurrency(CurrencyType::Emerald, row->QuestRefreshPrice()));
        _initSlotCount = row->SlotsCount();
    }
    // Registered before InitSlots, which ends by marking the currency item as modified.
    std::weak_ptr<BaseQuestController*> self = _self;
    _inventory->RegisterRefrefreshByItemType(currencyItemType, [self](InventoryItem* invItem, GameItem* gItem) {
        if (auto alive = self.lock())
            (*alive)->RefreshPeriodicalQuestCurrency(invItem, gItem);
    });
    // Not forced: at start a saved set is kept unless CheckRefreshQuestPool finds it due.
    InitSlots(questEntityType, false);
}

const MetagameTablesData::Quests::QuestsData* BaseQuestController::SectionRow() const {
    if (!_metagameData)
        return nullptr;
    const auto& rows = _metagameData->QuestsData;
    const auto row = std::find_if(rows.begin(), rows.end(), [this](const auto& section) {
        return section.GetSectionQuestType() == _sectionQuestType;
    });
    return row == rows.end() ? nullptr : &*row;
}

void BaseQuestController::InitSlots(EntityType questEntityType, bool force) {
    if (!_periodicalQuestsModel)
        return;
    if (CheckRefreshQuestPool() || force)
        GenerateQuestPool(force);
    // The set must be settled by now: SlotCount is its size, and the screen registers its slots by
    // index into it.
    if (_metagameUIController && _metagameUIController->GetEntityTypeRefresher(questEntityType)) {
        auto info = std::make_shared<QuestInfo>();
        info->SlotCount = static_cast<std::int32_t>(_periodicalQuestsModel->BaseQuests.size());
        std::weak_ptr<BaseQuestController*> self = _self;
        info->RegisterRefresher = [self](std::int32_t slotIndex, PeriodicalQuestModel::SlotRefresher refresher) {
            if (auto alive = self.lock())
                (*alive)->RegisterRefresherSlots(slotIndex, std::move(refresher));
        };
        _metagameUIController->Refresh(questEntityType, info);
    }
    // Comes after the screen's refresh, so that refreshers registered during it receive their
    // quests' state at once.
    ForceRefreshSlots();
}

void BaseQuestController::ForceRefresh(bool force) {
    InitSlots(_questEntityType, force);
}

void BaseQuestController::UnregisterCounters() {
    for (const auto& quest : _periodicalQuestsModel->BaseQuests)
        _questStatistics->RegisterCounter(Inventory::OperationType::Unregister, quest.get());
}

void BaseQuestController::RegisterCounters(bool skipCompleted) {
    for (const auto& quest : _periodicalQuestsModel->BaseQuests)
        if (!skipCompleted || !quest->Completed)
            _questStatistics->RegisterCounter(Inventory::OperationType::Register, quest.get());
}

void BaseQuestController::GenerateQuestPool(bool) {
    if (!_periodicalQuestsModel)
        return;
    // The statistics were given raw quest pointers, so the counters are withdrawn before Clear
    // lets the quests go.
    UnregisterCounters();
    // True when no set was held, and passed on to GetQuestsPool. It has to be read before Clear,
    // after which the list would look empty on any roll.
    const bool inited = _periodicalQuestsModel->BaseQuests.empty();
    _periodicalQuestsModel->Clear();
    // The order of the rows becomes the order of the slots.
    for (const BaseQuestData* row : GetQuestsPool(inited))
        _periodicalQuestsModel->BaseQuests.push_back(std::make_shared<PeriodicalQuestModel>(*row));
    RegisterCounters(false);
    SetRefreshTime();
}

void BaseQuestController::RegisterRefresherSlots(std::int32_t slotIndex,
                                                 PeriodicalQuestModel::SlotRefresher refresher) {
    // An index outside the current set is ignored, as is a call after Dispose.
    if (!_periodicalQuestsModel || slotIndex < 0 ||
        slotIndex >= static_cast<std::int32_t>(_periodicalQuestsModel->BaseQuests.size()))
        return;
    const auto& quest = _periodicalQuestsModel->BaseQuests[static_cast<std::size_t>(slotIndex)];
    quest->SlotRefreshAction = std::move(refresher);
    BindSlot(quest);
}

// Closes the refresh path of a slot: the quest's RefreshAction calls RefreshSlot, which builds a
// record and hands it to the quest's SlotRefreshAction.
void BaseQuestController::BindSlot(const std::shared_ptr<PeriodicalQuestModel>& quest) {
    // Quests dropped by earlier rolls are removed first, so the list does not grow with each new
    // set. A quest bound twice is listed twice, which is harmless because Dispose merely clears
    // its callbacks again.
    std::erase_if(_boundQuests, [](const auto& bound) { return bound.expired(); });
    _boundQuests.push_back(quest);
    std::weak_ptr<BaseQuestController*> self = _self;
    quest->RefreshAction = [self](PeriodicalQuestModel& model) {
        if (auto alive = self.lock())
            (*alive)->RefreshSlot(model);
    };
}

void BaseQuestController::ForceRefreshSlots() {
    if (!_periodicalQuestsModel)
        return;
    // A copy: a slot's refresh may re-roll the section.
    const PeriodicalQuestsModel::QuestList quests = _periodicalQuestsModel->BaseQuests;
    for (const auto& quest : quests)
        quest->Refresh();
    if (_inventory) {
        const auto currency = MetagameTablesData::MetagameDataUtils::GetCurrencyTypeByItemType(_currencyItemType);
        _inventory->SetModified(_inventory->GetItemByCurrencyType(currency), false);
    }
    // Last, so that the timer reads the refresh time belonging to the set the steps above have
    // left.
    RestartRefreshTimer();
}

// Combines the table row, which gives texts and rewards, with the quest's own progress. A quest
// whose ID has no row is not refreshed.
void BaseQuestController::RefreshSlot(PeriodicalQuestModel& quest) {
    if (!_metagameData || !_periodicalQuestsModel)
        return;
    const BaseQuestData* row = GetBaseQuestDataByID(quest.QuestID);
    if (!row)
        return;
    auto info = std::make_shared<QuestSlotInfo>();
    info->QuestType = row->GetQuestType();
    info->Completed = quest.Completed;
    // Limited for display only: a count of 7 towards 5 is shown as 5 of 5, while the quest keeps
    // its 7.
    info->PeriodicalQuestSlotCurrencyCount = std::min(quest.Count, quest.CompleteCount);
    info->PeriodicalQuestSlotCurrencyCompleteCount = quest.CompleteCount;
    info->Name = row->Name();
    info->Description = row->Description();
    // Shown as 0 once paid, though the quest may still be open because its chest has not been
    // taken.
    info->PeriodicalQuestCurrencyRewardCount = quest.CurrencyTaken ? 0 : row->RewardCurrencyCount();
    info->WayType = GetButtonWay(*row);

    const auto& quests = _periodicalQuestsModel->BaseQuests;
    // The actions below need a weak handle but the caller passes a reference, so the owning
    // pointer is looked up in the set. A quest no longer held there is shown without its count and
    // take actions.
    const auto held =
        std::find_if(quests.begin(), quests.end(), [&quest](const auto& model) { return model.get() == &quest; });
    const std::shared_ptr<PeriodicalQuestModel> shared = held == quests.end() ? nullptr : *held;

    if (row->GetQuestType() == QuestType::Advertising) {
        // With the buff the slot shows full progress and offers no counting; this changes the
        // record and not the quest's count.
        if (_metagameData->HasGameBuff(GameBuffType::StopAdvertising)) {
            info->PeriodicalQuestSlotCurrencyCount = quest.CompleteCount;
        } else if (shared) {
            std::weak_ptr<PeriodicalQuestModel> weak = shared;
            info->CountingAction = [weak](std::int32_t count) {
                if (auto alive = weak.lock())
                    alive->AddCount(count);
            };
        }
    }
    std::weak_ptr<BaseQuestController*> self = _self;
    // Offered while the currency is unpaid, even if the quest is not done yet; TakeQuestCurrency
    // tests the progress when called.
    if (shared && row->RewardCurrencyCount() >= 1 && !quest.CurrencyTaken)
        info->TakeCurrencyReward = [self, weak = std::weak_ptr(shared)](std::function<void()> callback) {
            auto alive = self.lock();
            auto model = weak.lock();
            if (alive && model)
                (*alive)->TakeQuestCurrency(model, callback);
        };
    // Depends on Completed and not on CurrencyTaken, so the chest can still be taken after the
    // currency was paid.
    if (shared && !row->RewardChestID().empty() && !quest.Completed)
        info->TakeChestReward = [self, weak = std::weak_ptr(shared)](ChestTaken callback) {
            auto alive = self.lock();
            auto model = weak.lock();
            if (alive && model)
                (*alive)->TakeQuestChest(model, std::move(callback));
        };
    info->RefreshPrice = _refreshPrice.value_or(Price());
    // Keeps the ID and not the quest, which may have left the set by the time the player asks for
    // another one.
    info->RefreshQuest = Bind([questID = quest.QuestID](BaseQuestController& c) { c.TryRefreshQuest(questID); });
    if (const ChestData* chest = FindChest(*_metagameData, row->RewardChestID())) {
        info->ChestIconLoader = chest->IconSprite();
        info->ChestFillingInfo = std::make_shared<ChestFillingInfo>(*chest, nullptr);
    }
    // Without a registered refresher nobody shows the slot, and the record is dropped.
    if (quest.SlotRefreshAction)
        quest.SlotRefreshAction(*info);
}

void BaseQuestController::TakeQuestCurrency(const std::shared_ptr<PeriodicalQuestModel>& quest,
                                            const std::function<void()>& callback) {
    // A stale or repeated take pays nothing: the quest must still be held, done and unpaid.
    const BaseQuestData* row = GetBaseQuestDataByID(quest->QuestID);
    if (!row || !_inventory || quest->CurrencyTaken || quest->Count < quest->CompleteCount ||
        row->RewardCurrencyCount() < 1)
        return;
    _inventory->AddItem(row->RewardCurrencyID(), row->RewardCurrencyCount(), Reason::TakePeriodicalQuest);
    // Without a chest the currency is the last reward and completes the quest; with one,
    // completion is left to TakeQuestChest.
    if (row->RewardChestID().empty()) {
        quest->Completed = true;
        CompleteQuest();
    }
    quest->CurrencyTaken = true;
    // Refreshed after both flags are set, so the new record shows a reward of 0 and has no take
    // action.
    quest->Refresh();
    if (callback)
        callback();
}

void BaseQuestController::TakeQuestChest(const std::shared_ptr<PeriodicalQuestModel>& quest, ChestTaken callback) {
    // A copy to compare with later: should the object carry another quest by then, the check below
    // fails.
    const std::string questID = quest->QuestID;
    const BaseQuestData* row = GetBaseQuestDataByID(questID);
    if (!row || row->RewardChestID().empty())
        return;
    std::weak_ptr<PeriodicalQuestModel> weak = quest;
    // Checked now and again when the storage pop-up continues: a quest taken meanwhile gives no second chest.
    auto valid = [weak, questID] {
        auto model = weak.lock();
        return model && model->QuestID == questID && !model->Completed && model->Count >= model->CompleteCount;
    };
    std::weak_ptr<BaseQuestController*> self = _self;
    TakeChestRewardWhile(
        valid, row->RewardChestID(), Price(),
        [self, weak, callback = std::move(callback)](std::shared_ptr<Inventory::InventoryItemSet> set) {
            auto alive = self.lock();
            auto model = weak.lock();
            if (!alive || !model)
                return;
            // Reached only when the inventory has opened the chest, so a refused opening leaves
            // the quest as it was and the player can try again.
            model->Completed = true;
            (*alive)->CompleteQuest();
            model->Refresh();
            if (callback)
                callback(std::move(set));
        });
}

// Builds the record for the section's currency panel: the amount gathered, the goal, the chest and
// the time of the next set. Both arguments may be null, giving a count of 0 and the section's own
// currency type.
void BaseQuestController::RefreshPeriodicalQuestCurrency(InventoryItem* invItem, GameItem* gItem) {
    const auto* row = SectionRow();
    if (!row || !_periodicalQuestsModel)
        return;
    auto info = std::make_shared<PeriodicalQuestInfo>();
    info->QuestItemType = gItem ? gItem->GetItemType() : _currencyItemType;
    if (const ChestData* chest = FindChest(*_metagameData, row->RewardChestID())) {
        info->ChestIconLoader = chest->IconSprite();
        info->ChestFillingInfo = std::make_shared<ChestFillingInfo>(*chest, nullptr);
    }
    const std::int32_t count = invItem ? invItem->Count() : 0;
    // The previous count goes out beside the new one, and a count that reaches the goal is
    // remembered as 0. With a goal of 10, going from 8 to 12 sends 8 and 12 and remembers 0; if 2
    // remain after the chest is paid, the next record sends 0 and 2.
    info->LastCurrencyCount = _lastCount;
    _lastCount = count < row->CurrencyCountToReward() ? count : 0;
    info->CurrencyCount = count;
    info->CurrencyToRewardCount = row->CurrencyCountToReward();
    info->RefreshTime = _periodicalQuestsModel->RefreshTime();
    info->HideCompletedQuests = _periodicalQuestsModel->HideCompletedQuests;
    // The entry is looked up again when called: the record may outlive it.
    const std::string itemID = gItem ? gItem->ID() : std::string();
    info->SwitchShowCompletedQuest = Bind([itemID, gItem](BaseQuestController& c) {
        if (!c._periodicalQuestsModel || !c._inventory)
            return;
        // Flips the flag first and then builds a new record through this same method, so the panel
        // receives the changed value.
        c._periodicalQuestsModel->HideCompletedQuests = !c._periodicalQuestsModel->HideCompletedQuests;
        c.RefreshPeriodicalQuestCurrency(c._inventory->GetItem(itemID), gItem);
    });
    const std::string chestID = row->RewardChestID();
    // The chest is paid for with the gathered currency, so its price is the same amount that the
    // panel shows as the goal.
    const Price price(PriceCurrency(row->QuestCurrencyType(), row->CurrencyCountToReward()));
    std::weak_ptr<BaseQuestController*> self = _self;
    info->TakeReward = [self, chestID, price](ChestTaken callback) {
        if (auto alive = self.lock())
            (*alive)->TakeChestReward(chestID, price, std::move(callback));
    };
    // The remembered count above has moved on even when no panel is registered to receive the
    // record.
    if (_metagameUIController && _metagameUIController->GetEntityTypeRefresher(_currencyEntityType))
        _metagameUIController->Refresh(_currencyEntityType, info);
}

// Null when the ID has no row, which the callers test before they show or pay anything.
const BaseQuestController::BaseQuestData* BaseQuestController::GetBaseQuestDataByID(const std::string& questID) const {
    if (!_metagameData)
        return nullptr;
    for (const BaseQuestData* row : GetBaseQuestData())
        if (row->Id() == questID)
            return row;
    return nullptr;
}

void BaseQuestController::TakeChestReward(const std::string& chestID, const Price& price, ChestTaken callback) {
    // An empty condition counts as met, so this path has no check of its own besides the storage
    // space and the price.
    TakeChestRewardWhile({}, chestID, price, std::move(callback));
}

void BaseQuestController::TakeChestRewardWhile(std::function<bool()> valid, const std::string& chestID,
                                               const Price& price, ChestTaken callback) {
    if (valid && !valid())
        return;
    // The continuation captures copies of the ID, the price and the callback, because a pop-up may
    // call it long after this call has returned.
    TakeReward_CheckSpace(chestID, Bind([valid, chestID, price, callback](BaseQuestController& c) {
                              if (valid && !valid())
                                  return;
                              c.TakeReward_AfterCheckSpace(chestID, price, callback);
                          }));
}

// Runs the callback at once or leaves it to the pop-up, so a caller cannot count on the chest
// being taken on return.
void BaseQuestController::TakeReward_CheckSpace(const std::string& chestID, const std::function<void()>& callback) {
    if (!_metagameData || !_inventory)
        return;
    const StorageFillType space = Chests::ChestUtils::CheckSpace(*_metagameData, *_inventory, chestID);
    // Without a screen controller nobody can be asked, and the chest is taken despite the lack of
    // space. Full metal storage names the mine in the pop-up; any other lack of space names Ferma.
    if (space != StorageFillType::NotFull && _metagameUIController) {
        // Its confirm leads to the storage and takes nothing; its other button takes the chest anyway.
        _metagameUIController->OpenNoSpaceInStoragePopup(
            space == StorageFillType::MetalFull ? EntityType::Mine : EntityType::Ferma, callback);
        return;
    }
    if (callback)
        callback();
}

void BaseQuestController::TakeReward_AfterCheckSpace(const std::string& itemID, const Price& price,
                                                     const ChestTaken& callback) {
    if (!_metagameData || !_inventory)
        return;
    auto set = std::make_shared<Inventory::InventoryItemSet>();
    Chests::ChestUtils::GenerateChestItemSet(*_metagameData, *_inventory, itemID, *set);
    // The contents are rolled before the payment. If the inventory refuses, the set is dropped and
    // the callback does not run, so nothing is marked as taken.
    if (_inventory->OpenStoreChestItems(price, *set, Reason::TakePeriodicalQuest) && callback)
        callback(std::move(set));
}

void BaseQuestController::TryRefreshQuest(const std::string& questID) {
    if (!_inventory)
        return;
    // The new quest is the purchase's continuation, not a step after it, so a purchase that does
    // not go through leaves the old quest in place.
    _inventory->BuyOperation(RefreshPrice(), Bind([questID](BaseQuestController& c) { c.RefreshQuest(questID); }),
                             Reason::RefreshQuest);
}

void BaseQuestController::TakeCurrencyReward(const std::string& currencyID, std::int32_t count,
                                             const std::function<void()>& callback) {
    if (!_inventory)
        return;
    _inventory->AddItem(currencyID, count, Reason::TakePeriodicalQuest);
    if (callback)
        callback();
}

// Not a coroutine itself: the time left is worked out during this call, and the routine it returns
// carries just the seconds and a weak handle. A refresh time already past gives a negative wait,
// which becomes one frame.
Engine::Routine BaseQuestController::WaitRefreshPereodicalQuest() {
    const Runtime::DateTime refreshTime =
        _periodicalQuestsModel ? _periodicalQuestsModel->RefreshTime() : Runtime::DateTime();
    const Runtime::TimeSpan left = refreshTime - Halvo::Core::TimeUtils::GameDateTime::Now();
    return WaitThenRefresh(left.TotalSeconds(), _self);
}

// An empty set counts as due, so a first start does not wait, and so does the exact moment of the
// refresh time. Needs the quests' model and must not be called after Dispose.
bool BaseQuestController::RefreshTimeReached() {
    return _periodicalQuestsModel->BaseQuests.empty() ||
           Halvo::Core::TimeUtils::GameDateTime::Now() >= _periodicalQuestsModel->RefreshTime();
}

void BaseQuestController::RestartTimerRoutine() {
    auto* host = _monoBehaviour.Get();
    if (!host)
        return;
    // The old timer is stopped before the new one starts; two running together would each roll a
    // new set.
    host->StopCoroutine(_timerRoutine);
    _timerRoutine = host->StartCoroutine(WaitRefreshPereodicalQuest());
}

} // namespace Metagame::Quests
