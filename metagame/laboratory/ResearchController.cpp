/*
 * Moves the single research slot, an ID and an end time in the shared ResearchModel, through its
 * cycle and publishes a view record for each refreshed subject. Starting pays and fills the slot,
 * a timed wait asks for a refresh at the end, and collecting empties the slot, grants the reward
 * and raises the subject's level. RefreshResearchItem chooses the state and the tap action from
 * the slot, and the actions check the slot again because a record can be older than the model. An
 * end time of zero ticks means that nothing is running.
 */
#include "metagame/laboratory/ResearchController.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/models/ResearchModel.h"
#include "data/models/ResearchUtils.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/tables/ResearchItem.h"
#include "data/views/ResearchCompleteInfo.h"
#include "data/views/ResearchItemInfo.h"
#include "data/views/ResearchRequirementInfo.h"
#include "metagame/core/ControllerUtils.h"
#include "platform/engine/Component.h"
#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Metagame::Laboratory {

namespace {

using MetagameTablesData::ItemType;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// Waits out the running research, then asks for the subject's refresh, which shows it complete.
Engine::Routine WaitForResearchEnd(double seconds, Inventory::Inventory* inventory, std::string entryID) {
    // Runs on real time and holds a raw inventory pointer, so it has to be stopped before the
    // inventory goes away.
    co_await Engine::WaitForSecondsRealtime{seconds};
    inventory->SetModified(entryID, false);
}

// Rounds down to whole percent: 0.25 gives 25 and 0.375 gives 37. A negative value goes away from
// zero, so -0.125 gives -13.
std::int32_t Percent(float modifier) {
    return static_cast<std::int32_t>(std::floor(modifier * 100.0f));
}

} // namespace

ResearchController::ResearchController(Engine::Component* coroutiner, GameProgressModel* gameProgress,
                                       MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                                       UI::Metagame::MetaGameUIController* metagameUIController,
                                       ResearchModel* researchModel)
    : _coroutiner(coroutiner)
    , _gameProgress(gameProgress)
    , _metagameData(metagameData)
    , _inventory(inventory)
    , _metagameUIController(metagameUIController)
    , _researchModel(researchModel) {
    // Read once here and kept for the life of the controller; 0 is passed as the fallback value.
    _pricePerMinute = _metagameData->GetSettingFloatParametr("ChestSpeedupPerMinutePrice", 0.0f);
    _inventory->RegisterRefrefreshByItemType(
        ItemType::ResearchItem, [this](InventoryItem* entry, GameItem* item) { RefreshResearchItem(entry, item); });
}

// Covers destruction without Dispose. After Dispose the component pointer is null, and StopWait
// then only resets the handle.
ResearchController::~ResearchController() {
    StopWait();
}

void ResearchController::Dispose() {
    // The wait is stopped first, because StopWait needs _coroutiner, which the next line clears.
    StopWait();
    _coroutiner = nullptr;
    _gameProgress = nullptr;
    _metagameData = nullptr;
    _inventory = nullptr;
    _metagameUIController = nullptr;
    _researchModel = nullptr;
}

// Leaves an empty handle, so it can be called repeatedly and when no wait was started.
void ResearchController::StopWait() {
    if (_coroutiner != nullptr)
        _coroutiner->StopCoroutine(_refreshCoroutine);
    _refreshCoroutine = {};
}

void ResearchController::RefreshResearchItem(InventoryItem* entry, GameItem* item) {
    if (entry == nullptr || item == nullptr || _researchModel == nullptr)
        return;
    const auto push = [this](const std::shared_ptr<ResearchItemInfo>& info) {
        _metagameUIController->Refresh(EntityType::ResearchItem, info);
    };
    const std::int32_t level = entry->Count();
    // Count is the number of levels already researched and the index of the next one. With 3 rows,
    // Count 2 still offers the last row, and Count 3 has no row left, so the first row stands in
    // to give the record its ID and type.
    if (level >= static_cast<std::int32_t>(item->ItemDataList().size())) {
        const auto* first = dynamic_cast<const ResearchItem*>(item->GetItemData());
        if (first == nullptr)
            return;
        auto info = std::make_shared<ResearchItemInfo>(first->ID(), first->GetItemType());
        info->Item = first;
        info->State = ResearchItemState::FullCompleted;
        push(info);
        return;
    }
    const auto* row = dynamic_cast<const ResearchItem*>(item->GetItemData(level));
    if (row == nullptr)
        return;
    auto info = std::make_shared<ResearchItemInfo>(row->ID(), row->GetItemType());
    info->Item = row;
    info->PricePreMinute = _pricePerMinute;
    const auto finished = static_cast<std::int32_t>(_gameProgress->StorylineFinishedMissions.size());
    // With 5 missions required, 4 finished ones keep the subject locked and the fifth opens it. A
    // locked record leaves here without price or actions.
    if (finished < row->MissionRequirements()) {
        info->State = ResearchItemState::Lock;
        push(info);
        return;
    }
    info->State = ResearchItemState::Unlock;
    info->HasNewsCallback = [this, row] { return CheckNews(row); };
    const std::string entryID = entry->ID();
    // CheckSeenNews is asked again on the call, so viewing the same level twice adds one entry to
    // the list. The refresh then redraws the subject without its mark.
    info->SeenNewsAction = [this, row, entryID] {
        if (_researchModel == nullptr || !CheckSeenNews(row))
            return;
        _researchModel->HaveSeenResearches().push_back({row->ID(), row->Level()});
        _inventory->SetModified(entryID, false);
    };
    info->Price = row->GetPrice();

    const Runtime::DateTime time = _researchModel->ResearchTime();
    // No research is running, so the state stays Unlock and a tap starts this one. The price is
    // copied into the action, which makes the charge the one shown in this record.
    if (time.Ticks() == 0) {
        info->UseItemAction = [this, entry, row, price = info->Price] { StartResearch(entry, row, price); };
    } else if (_researchModel->ResearchID != entry->ID()) {
        // The slot belongs to another subject. The wait is left alone here, since stopping it
        // would cancel the refresh due when that other research ends.
        info->State = ResearchItemState::Requirement;
        info->UseItemAction = [this] { OpenSpeedupDialogOtherResearch(_researchModel); };
    } else if (Halvo::Core::TimeUtils::GameDateTime::Now() < time) {
        info->State = ResearchItemState::Researching;
        info->CompleteResearchTime = time;
        // The price is worked out at the tap and not when the record is built, so it reflects the
        // time left at that moment.
        info->UseItemAction = [this, entry, row] {
            if (_researchModel != nullptr)
                SpeedUpResearch(CalculatePrice(_researchModel), entry, row);
        };
        // Each refresh of the running subject replaces the wait; without the stop, repeated
        // refreshes would pile up waits for the same end.
        StopWait();
        // Fractions of a second are dropped: 90.7 seconds left gives a wait of 90.
        const double seconds = std::trunc((time - Halvo::Core::TimeUtils::GameDateTime::Now()).TotalSeconds());
        if (_coroutiner != nullptr)
            _refreshCoroutine = _coroutiner->StartCoroutine(WaitForResearchEnd(seconds, _inventory, entryID));
        push(info);
        return;
    } else {
        StopWait();
        info->State = ResearchItemState::Complete;
        info->UseItemAction = [this, entry, row] { CompleteResearch(entry, row); };
    }
    push(info);
}

bool ResearchController::CheckNews(const ResearchItem* row) const {
    if (row == nullptr || _researchModel == nullptr)
        return false;
    const Runtime::DateTime time = _researchModel->ResearchTime();
    if (time.Ticks() != 0 && time < Runtime::DateTime::Now())
        return true;
    return CheckSeenNews(row);
}

// Returns true when the level has not been seen, so true means there is news. Entries match on ID
// and level together, so having seen level 1 does not hide the news of level 2.
bool ResearchController::CheckSeenNews(const ResearchItem* row) const {
    if (row == nullptr || _researchModel == nullptr)
        return false;
    const auto& seen = _researchModel->HaveSeenResearches();
    return std::none_of(seen.begin(), seen.end(), [row](const HaveSeenResearch& entry) {
        return entry.ID == row->ID() && entry.Level == row->Level();
    });
}

// The slot is filled in the callback handed to BuyOperation, which ties the start to the purchase.
// The entry's ID and the row's duration are read out before that call.
void ResearchController::StartResearch(InventoryItem* entry, const ResearchItem* row, const Price& price) {
    if (entry == nullptr || row == nullptr || entry->ID().empty() || _researchModel == nullptr)
        return;
    // A second start while one runs would charge again and replace the running research.
    if (_researchModel->ResearchTime().Ticks() != 0)
        return;
    const std::string id = entry->ID();
    const float hours = row->Duration();
    _inventory->BuyOperation(
        price,
        [this, &id, hours] {
            _researchModel->ResearchID = id;
            // Stores the end and not the start: a Duration of 1.5 begun at 10:00 ends at 11:30.
            _researchModel->SetResearchTime(Halvo::Core::TimeUtils::GameDateTime::Now().AddHours(hours));
        },
        Reason::StartResearch);
    // All subjects are refreshed, because filling the slot turns the other unlocked ones to
    // Requirement.
    SetModifiedAll(ItemType::ResearchItem);
}

// The remaining time goes in as fractional minutes, so 90 seconds left are priced as 1.5 minutes.
// A null model gives an empty price.
Price ResearchController::CalculatePrice(ResearchModel* model) const {
    if (model == nullptr)
        return {};
    const double minutes = (model->ResearchTime() - Halvo::Core::TimeUtils::GameDateTime::Now()).TotalMinutes();
    return MetagameTablesData::MetagameDataUtils::GetSpeedUpFloorPrice(static_cast<float>(minutes), _pricePerMinute);
}

void ResearchController::SpeedUpResearch(const Price& price, InventoryItem* entry, const ResearchItem* row) {
    if (entry == nullptr || row == nullptr || _researchModel == nullptr)
        return;
    // Only the research still running on this subject can be finished for emeralds.
    const Runtime::DateTime time = _researchModel->ResearchTime();
    // This is the counterpart of IsCollectable: at the exact end time the research no longer
    // counts as running, so paying is refused and the free collection applies.
    if (_researchModel->ResearchID != entry->ID() || time.Ticks() == 0 ||
        !(Halvo::Core::TimeUtils::GameDateTime::Now() < time))
        return;
    // A failed payment leaves the slot untouched, and the research goes on.
    if (_inventory->BuyOperation(price, {}, Reason::Researched))
        Collect(entry, row);
}

void ResearchController::OpenSpeedupDialogOtherResearch(ResearchModel* model) {
    if (model == nullptr || model->ResearchID.empty() || model->ResearchTime().Ticks() == 0)
        return;
    // A copy is needed, because the confirm callback compares it with the model's ID, which may
    // have been cleared or replaced by then.
    const std::string runningID = model->ResearchID;
    InventoryItem* entry = _inventory->GetItem(runningID);
    const GameItem* item = entry == nullptr ? nullptr : _metagameData->GetGameItem(runningID);
    const auto* row = item == nullptr ? nullptr : dynamic_cast<const ResearchItem*>(item->GetItemData(entry->Count()));
    if (row == nullptr)
        return;
    // Fixed when the dialog opens, so the amount shown is the amount charged even if the player
    // confirms later.
    Price price = CalculatePrice(model);
    auto info = std::make_shared<ResearchRequirementInfo>(row, price);
    _metagameUIController->OpenResearchRequirementsDialog(info, [this, runningID, entry, row, price] {
        // A second confirm, or one after the research was collected, charges nothing.
        if (_researchModel == nullptr || _researchModel->ResearchID != runningID ||
            _researchModel->ResearchTime().Ticks() == 0)
            return;
        if (_inventory->BuyOperation(price, {}, Reason::Researched))
            Collect(entry, row);
    });
}

bool ResearchController::IsCollectable(const InventoryItem& entry, const ResearchItem& row) const {
    const Runtime::DateTime time = _researchModel->ResearchTime();
    if (_researchModel->ResearchID != entry.ID() || time.Ticks() == 0 ||
        Halvo::Core::TimeUtils::GameDateTime::Now() < time)
        return false;
    // The row must be the level the entry is at, not one shown before an earlier collection.
    const GameItem* item = _metagameData->GetGameItem(entry.ID());
    // Rows are compared by address. If the entry has moved to level 2, a tap that still carries
    // the row of level 1 fails here and cannot grant that reward again.
    return item != nullptr && item->GetItemData(entry.Count()) == &row;
}

void ResearchController::CompleteResearch(InventoryItem* entry, const ResearchItem* row) {
    if (entry == nullptr || row == nullptr || _researchModel == nullptr)
        return;
    // A repeated or stale tap finds no research to collect.
    if (!IsCollectable(*entry, *row))
        return;
    Collect(entry, row);
}

void ResearchController::Collect(InventoryItem* entry, const ResearchItem* row) {
    // The slot is emptied before the rewards and refreshes, so the later steps see no running
    // research and a repeated tap is turned away by the callers' checks.
    _researchModel->ResearchID.clear();
    _researchModel->SetResearchTime(Runtime::DateTime());
    std::int32_t oldParam = 0;
    std::int32_t newParam = 0;
    const ResearchType type = row->GetResearchType();
    const auto typeValue = static_cast<std::int32_t>(type);
    // The range rests on the numeric values of ResearchType, so reordering the enum would change
    // which types pay out cards. ParamValue is the number of cards, cut to a whole number.
    if (typeValue >= 3 && typeValue <= 11) {
        const auto cards = static_cast<std::int32_t>(row->ParamValue());
        InventoryItem* cardEntry =
            _inventory->GetItemByCurrencyType(ResearchUtils::GetCurrencyTypeByResearchType(type));
        if (cardEntry != nullptr)
            _inventory->AddItem(cardEntry, cards, Reason::Researched);
        newParam = cards;
    } else if (type == ResearchType::GoldResearch || type == ResearchType::HerbageResearch ||
               type == ResearchType::MetalResearch || type == ResearchType::DamageBombResearch) {
        // The old percentage has to be read before AddModifier changes it. With a modifier of 0.25
        // and a ParamValue of 0.25, the dialog gets 25 and 50.
        oldParam = Percent(_researchModel->GetModifier(type));
        _researchModel->AddModifier(type, row->ParamValue());
        newParam = Percent(_researchModel->GetModifier(type));
        // The bombs are refreshed because this modifier bears on their damage.
        if (type == ResearchType::DamageBombResearch)
            SetModifiedAll(ItemType::BombItem);
    }
    // The research was paid for at the start, so the level step carries an empty price. It comes
    // before the refresh of the subjects, which read their level from Count.
    _inventory->UpgradeItem(Price(), entry->ID(), Reason::Researched);
    SetModifiedAll(ItemType::ResearchItem);
    // The dialog gets the row just collected, not the next level's. Types outside both branches
    // above pass 0 for both values.
    _metagameUIController->OpenResearchCompleteDialog(std::make_shared<ResearchCompleteInfo>(*row, newParam, oldParam));
}

void ResearchController::SetModifiedAll(ItemType itemType) {
    ControllerUtils::SetModified(*_metagameData, *_inventory, itemType);
}

} // namespace Metagame::Laboratory
