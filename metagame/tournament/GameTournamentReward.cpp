/*
 * Handles the end of a tournament week: whether a reward is due, paying it out and starting the
 * next week. RefreshRewards compares the stored week start with the clock and either offers the
 * reward, withdraws the offer or renews the week by itself. TakeReward ranks the player afresh,
 * reports the place, adds the chest's content to the inventory and then renews the tournament. The
 * _rewardTaking flag joins the two: it is raised when a take begins and lowered by WeeklyGenerate.
 */
#include "metagame/tournament/GameTournamentController.h"

#include "metagame/tournament/TournamentTime.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/chests/ChestUtils.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryItemSet.h"
#include "data/models/GameProgressModel.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/GameTournamentRequirements.h"
#include "data/tables/MetagameData.h"
#include "data/views/ChestFillingInfo.h"
#include "data/views/GameTournamentRewardInfo.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/metagame/MetaGameUIController.h"

#include "platform/runtime/Log.h"

#include <algorithm>

namespace Metagame::Tournament {

namespace {

using MetagameTablesData::Chests::ChestData;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// Returns a pointer into the table's own storage, or null for an unknown ID. It stays valid as
// long as the chest rows are neither moved nor reloaded.
const ChestData* FindChest(const MetagameTablesData::MetagameData& data, const std::string& id) {
    const auto chest =
        std::find_if(data.Chests.begin(), data.Chests.end(), [&id](const ChestData& row) { return row.ID() == id; });
    return chest == data.Chests.end() ? nullptr : &*chest;
}

} // namespace

void GameTournamentController::RefreshRewards() {
    std::weak_ptr<GameTournamentController*> self = _self;
    // Views may keep the record longer than the controller lives. The weak pointer lets the
    // function notice that and return an empty list, which is static because the result is a
    // reference.
    _rewardInfo->GamerRatingInfosFunc = [self]() -> const std::vector<GamerRatingInfo>& {
        static const std::vector<GamerRatingInfo> none;
        auto alive = self.lock();
        return alive ? (*alive)->GetGamerRatingInfos() : none;
    };
    // The stored time is a Monday midnight, so the seventh whole day is reached at the next one.
    // Sunday 18:00 is 6.75 days in and still counts as 6.
    const float days = TournamentTime::WholeDays(_model->LastWeeklyGeneratedTicks, TournamentTime::Now());
    if (days < 7.0f) {
        _rewardInfo->NeedTakeReward = false;
        _rewardInfo->TakeReward = nullptr;
    } else if (NeedCheckDownloadContent()) {
        _rewardInfo->NeedTakeReward = true;
        // While a take runs the week's reward is already on its way.
        if (_rewardTaking)
            _rewardInfo->TakeReward = nullptr;
        else
            _rewardInfo->TakeReward = Guarded([](GameTournamentController& controller) { controller.TakeReward(); });
    } else {
        // Without the tournament's tutorial an ended week gives nothing and the next one starts.
        WeeklyGenerate();
        // WeeklyGenerate has to come first, as it resets the daily time stamp and picks the week's
        // helper.
        DailyGenerate();
        RefreshMissions();
        // Runs again on the new week start. On a Wednesday that start is 2 whole days old, so the
        // second call takes the first branch and sends the record; returning here avoids sending
        // it twice.
        RefreshRewards();
        return;
    }
    _rewardInfo->TournamentFinishTimeTicks = _model->LastWeeklyGeneratedTicks + TournamentTime::TicksPerWeek;
    if (_metagameUIController && _metagameUIController->GetEntityTypeRefresher(EntityType::GameTournamentRewardInfo))
        _metagameUIController->Refresh(EntityType::GameTournamentRewardInfo, _rewardInfo);
}

void GameTournamentController::TakeReward() {
    // One take per ended week, whatever copies of the record's action the views hold.
    if (_rewardTaking || !_rewardInfo->NeedTakeReward)
        return;
    // Raised before any other work, so a second call arriving during the steps below stops at the
    // check above.
    _rewardTaking = true;
    _rewardInfo->TakeReward = nullptr;

    // The stored place is the one of the last list shown; the rating may have moved since.
    GetGamerRatingInfos();
    // Copied by value, because WeeklyGenerate sets the model's place back to -1.
    const std::int32_t place = _model->TournamentPlayerModel.Place;
    ReportFinish(place);

    // Stays null when the place earns no chest or its chest row is missing; the week is then
    // renewed without opening a window.
    std::shared_ptr<Inventory::InventoryItemSet> set;
    const auto& rows = _metagameData->GameTournamentWeeklyRewards;
    // Places count from 0 and index the reward rows directly: with three rows, places 0 to 2 earn
    // a chest and place 3 earns none.
    if (place >= 0 && static_cast<std::size_t>(place) < rows.size()) {
        const std::string& chestID = rows[static_cast<std::size_t>(place)].ChestID();
        if (FindChest(*_metagameData, chestID)) {
            set = std::make_shared<Inventory::InventoryItemSet>();
            Chests::ChestUtils::GenerateChestItemSet(*_metagameData, *_inventory, chestID, *set);
            // Added before the window shows it: leaving the map meanwhile loses nothing.
            _inventory->OpenStoreChestItems(Price(), *set, Reason::TakeTournamentReward);
        } else {
            Runtime::Log::Warning("GameTournamentController: no chest row " + chestID + " for place " +
                                  std::to_string(place) + "; the week renews without a chest");
        }
    }
    // Renewed at once, so that a visit ending before the window closes cannot take the week again.
    RefreshTournament();
    if (set && _metagameUIController)
        _metagameUIController->OpenOpeningChestWindowWithFinishedAction(
            std::move(set), Guarded([](GameTournamentController& controller) { controller.RefreshRewards(); }));
}

// Feeds the finish to the requirement counters when there are any, and to analytics in either
// case. The place is passed on counted from 0.
void GameTournamentController::ReportFinish(std::int32_t place) {
    if (_requirements)
        _requirements->IncrementTournamentFinish(place);
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::FinishTournamentEvent))
        ->AddParam(TarvexAnalytics::ResultParam, place)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

// Reads line.Place, so callers set it beforehand. A place of -1 or one past the reward rows leaves
// the chest fields as they were.
void GameTournamentController::FillChestInfo(GamerRatingInfo& line) {
    const auto& rows = _metagameData->GameTournamentWeeklyRewards;
    if (line.Place < 0 || static_cast<std::size_t>(line.Place) >= rows.size())
        return;
    const ChestData* chest = FindChest(*_metagameData, rows[static_cast<std::size_t>(line.Place)].ChestID());
    if (!chest)
        return;
    line.ChestIcon = chest->IconSprite();
    line.ChestName = chest->FullName();
    std::weak_ptr<GameTournamentController*> self = _self;
    // The content is worked out when a view asks for it. All lines share one filling record, so
    // asking for another chest overwrites what an earlier caller still holds.
    line.GetChestFillingInfo = [self, chest]() -> std::shared_ptr<ChestFillingInfo> {
        auto alive = self.lock();
        if (!alive)
            return nullptr;
        (*alive)->_chestFillingInfo->SetChestData(*chest);
        return (*alive)->_chestFillingInfo;
    };
}

} // namespace Metagame::Tournament
