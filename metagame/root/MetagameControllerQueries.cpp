/*
 * Answers questions about the player's progress and items, and runs the map scene's start steps
 * and popups. The queries read the tables, the inventory and the saved progress, and give a
 * negative or empty result when the source they need is not set. The start steps have a fixed
 * order: CreateStartSteps, then StartStartSteps, then DisposeStartSteps.
 */
#include "metagame/root/MetagameController.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/metagame/MetaGameUIController.h"

#include "platform/runtime/Log.h"

#include <algorithm>

namespace Metagame {

// Looks up the first unlock row for the entity type. A type without a row stays locked, and one
// with a row is open once its story mission is among the finished ones.
bool MetagameController::IsContentUnlocked(EntityType entityType) const {
    if (!_metagameData)
        return false;
    const auto& rows = _metagameData->StorylineUnlocks;
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [entityType](const auto& unlock) { return unlock.GetEntityType() == entityType; });
    if (row == rows.end())
        return false;
    // A row without a mission has no condition, so it counts as unlocked even before the saved
    // progress is available.
    if (row->StoryMissionID().empty())
        return true;
    if (!_gameProgress)
        return false;
    const auto& finished = _gameProgress->StorylineFinishedMissions;
    return std::find(finished.begin(), finished.end(), row->StoryMissionID()) != finished.end();
}

bool MetagameController::IsStorylineMissionFinishedCount(std::int32_t count) const {
    // Both sides are widened to signed 64 bits. Compared as unsigned, a count of -1 would turn
    // into a huge number and the test would fail; here it passes.
    return _gameProgress && static_cast<std::int64_t>(_gameProgress->StorylineFinishedMissions.size()) >=
                                static_cast<std::int64_t>(count);
}

bool MetagameController::HasPlayerHelper() const {
    if (!_inventory)
        return false;
    const auto helpers = _inventory->GetItemsByType(MetagameTablesData::ItemType::PlayerHelperItem);
    return std::any_of(helpers.begin(), helpers.end(), [](const auto* entry) { return entry && entry->Unlock(); });
}

bool MetagameController::CheckOperationItem(const std::string& itemID,
                                            Game::Tutorial::OperationItemType operationItemType) const {
    if (!_inventory)
        return false;
    switch (operationItemType) {
    case Game::Tutorial::OperationItemType::Equip:
        return _inventory->CheckEquipedItem(itemID);
    case Game::Tutorial::OperationItemType::Unlock:
        return _inventory->CheckUnlockItem(itemID);
    default:
        return false;
    }
}

// Returns the first match in table order, so when several items share a type the later ones are
// not found this way. An empty string means no match.
std::string MetagameController::GetItemIDByItemType(MetagameTablesData::ItemType itemType) const {
    if (!_metagameData)
        return {};
    for (const auto* item : _metagameData->GetGameItems()) {
        if (item && item->GetItemType() == itemType)
            return item->ID();
    }
    return {};
}

bool MetagameController::HasCurrency(const Price& price) const {
    return _inventory && _inventory->CheckPrice(price);
}

// Without a start controller this is false, whereas RefreshPlayerExperience takes a missing
// controller to mean that it need not wait for the chain.
bool MetagameController::IsGameLoadingStateFinish(StartStepState state) const {
    return _startStepsController && _startStepsController->IsGameLoadingStateFinish(state);
}

const MetagameTablesData::MetagameData* MetagameController::GetMetagameData() const {
    return _metagameData;
}

// Finds the reward by the first currency of its price, and further currencies in that price are
// not compared. The result points into the table itself, so it is valid only as long as the
// table's rows stay in place.
const MetagameTablesData::LotteryRewardData*
MetagameController::GetPlayerHelperRewardData(std::string_view itemId) const {
    if (!_metagameData)
        return nullptr;
    for (const auto& row : _metagameData->LotteryRewards) {
        const std::optional<InventoryPrice> price = row.GetPrice();
        if (price && !price->Currencies().empty() && price->Currencies().front().CurrencyID() == itemId)
            return &row;
    }
    return nullptr;
}

std::optional<Store::PlayerHelperInfo> MetagameController::GetPlayerHelperInfo(std::string_view phID) const {
    if (!_inventory)
        return std::nullopt;
    return _inventory->GetPlayerHelperInfo(phID);
}

const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData*
MetagameController::GetPlayerHelperAbilityData(std::string_view phID) const {
    return _metagameData ? _metagameData->GetPlayerHelperAbilityData(phID) : nullptr;
}

// Shows a popup and suspends until it completes. Without a UI it ends at once.
Engine::Routine MetagameController::ShowDialog(UI::Metagame::MetagameTextSettingType type) {
    auto* ui = _metagameUIController.Get();
    if (!ui)
        co_return;
    _show = true;
    const auto popup = ui->ShowPopup(type);
    const auto awaiter = popup.GetAwaiter();
    // The frame keeps the awaiter; the predicate only looks at it.
    const auto* shown = awaiter.get();
    // The popup's completion is copied into _show and the wait follows that flag, so clearing
    // _show elsewhere also ends the wait.
    co_await Engine::WaitWhile{[this, shown] {
        if (shown->IsCompleted())
            _show = false;
        return _show;
    }};
}

void MetagameController::CreateStartSteps() {
    if (_startStepsController)
        return;
    // The host comes first because the controller receives it as a raw pointer. Both are members,
    // and the host has to live as long as the controller uses it.
    _startStepsHost = std::make_unique<MapStartStepsHost>(*this);
    _startStepsController = std::make_unique<StartStepsController>(_startStepsHost.get());
}

void MetagameController::StartStartSteps() {
    // The chain runs once per map scene.
    if (!_startStepsController || _startStepsController->currentState() != StartStepState::Init)
        return;
    // The story dialog step has to be in the chain before Start is called.
    _startStepsController->AddStartStep(StartStepState::StoryDialog);
    _startStepsController->Start();
}

void MetagameController::DisposeStartSteps() {
    // The pointer stays set after this, so a later CreateStartSteps returns early and builds no
    // new chain.
    if (_startStepsController)
        _startStepsController->Dispose();
}

void MetagameController::ReportTutorialEndStep(const std::string& itemID) {
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::TutorialEndStepEvent))
        ->AddParam(TarvexAnalytics::ItemCountParam, "")
        .AddParam(TarvexAnalytics::ItemIDParam, itemID)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace Metagame
