/*
 * Sets up and runs down the tournament's week. The constructor checks its services, creates the
 * shared view records, registers for item, requirement and buff changes, generates the content,
 * refreshes the views and starts a coroutine that waits for the week to end. RefreshTournament
 * without arguments regenerates the week and the day at once, while the overload taking ticks only
 * waits and then calls RefreshRewards. Dispose unregisters the requirement counters and stops the
 * timer.
 */
#include "metagame/tournament/GameTournamentController.h"

#include "metagame/tournament/TournamentTime.h"

#include "data/inventory/Inventory.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/GameTournamentRequirements.h"
#include "data/tables/GameBuffLookup.h"
#include "data/tables/MetagameData.h"
#include "data/views/ChestFillingInfo.h"
#include "data/views/GameTournamentEditNameProfileInfo.h"
#include "data/views/GameTournamentEditViewsProfileInfo.h"
#include "data/views/GameTournamentMissionInfo.h"
#include "data/views/GameTournamentRewardInfo.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TimeSpan.h"

#include <stdexcept>
#include <utility>

namespace Metagame::Tournament {

namespace {

using MetagameTablesData::GameBuffType;
using MetagameTablesData::ItemType;

// The weak pointer is taken by value and kept in the coroutine, which may outlive the controller;
// lock() then fails and nothing is called.
Engine::Routine WaitThenRefreshRewards(double seconds, std::weak_ptr<GameTournamentController*> self) {
    // A week that is already over gives zero or negative seconds. Waiting one frame keeps
    // RefreshRewards from running inside the constructor that starts the coroutine.
    if (seconds > 0.0)
        co_await Engine::WaitForSecondsRealtime{seconds};
    else
        co_await Engine::NextFrame{};
    if (auto alive = self.lock())
        (*alive)->RefreshRewards();
}

} // namespace

GameTournamentController::GameTournamentController(Services services)
    : _metagameData(services.metagameData)
    , _inventory(services.inventory)
    , _subscriptionsHelper(services.subscriptionsHelper)
    , _metagameUIController(services.metagameUIController)
    , _model(services.model)
    , _gameProgress(services.gameProgress)
    , _requirements(std::move(services.requirements))
    , _battleStart(std::move(services.battleStart))
    , _random(services.random)
    , _routineHost(services.routineHost)
    , _self(std::make_shared<GameTournamentController*>(this)) {
    // The requirements, the routine host and the random source may be missing: without a host
    // there is no week timer, and without a random source the shared one is used.
    if (!_metagameData || !_inventory || !_model || !_gameProgress)
        throw std::invalid_argument(
            "GameTournamentController: the tables, the inventory, the tournament model and the progress are required");

    // Created before the callbacks are registered and the refreshes run, so those find the records
    // in place.
    _missionInfo = std::make_shared<GameTournamentMissionInfo>();
    _rewardInfo = std::make_shared<GameTournamentRewardInfo>();
    _editNameInfo = std::make_shared<GameTournamentEditNameProfileInfo>();
    _editIconInfo = std::make_shared<GameTournamentEditViewsProfileInfo>();
    _editFrameInfo = std::make_shared<GameTournamentEditViewsProfileInfo>();
    _chestFillingInfo = std::make_shared<ChestFillingInfo>();

    _inventory->RegisterRefrefreshByItemType(ItemType::PlayerHelperItem,
                                             Guarded([](GameTournamentController& self, InventoryItem* entry,
                                                        GameItem* item) { self.RefreshHelperItem(entry, item); }));

    // Both tables are gone through before RegisterCounters, so one call covers the frames and the
    // icons.
    if (_requirements) {
        for (const auto& row : _metagameData->GameTournamentFrames)
            CheckAndAddRequirementViewCounterModel(row.Id(), row.GetRequirementType());
        for (const auto& row : _metagameData->GameTournamentIcons)
            CheckAndAddRequirementViewCounterModel(row.Id(), row.GetRequirementType());
        _requirements->RegisterCounters();
    }

    // Without a StopAdvertising row no reaction is registered. The callback ignores its bool, so
    // the missions are refreshed for either value.
    if (const auto* row = MetagameTablesData::FindGameBuff(_metagameData->GameBuffsData, GameBuffType::StopAdvertising))
        _stopAdvertisingReaction = row->RegisterActivationAction(
            MetagameTablesData::GameBuffActions::Mode::Replaces,
            Guarded([](GameTournamentController& self, bool) { self.RefreshMissions(); }));

    // Only a missing start time generates a week here. A saved week that has run out is left to
    // the timer below, which refreshes the rewards a frame later.
    if (_model->LastWeeklyGeneratedTicks <= 0)
        WeeklyGenerate();
    DailyGenerate();
    EndlessMissionGenerate();
    RefreshMissions();
    RefreshRewards();
    RefreshEditNameProfile();
    RefreshEditIconProfile();
    RefreshEditFrameProfile();

    // The time left is the week's start plus one week minus now: a week begun two days ago leaves
    // five days, and one begun eight days ago leaves minus one day, which takes the one-frame
    // path.
    if (auto* host = _routineHost.Get())
        _weekTimer = host->StartCoroutine(
            RefreshTournament(_model->LastWeeklyGeneratedTicks + TournamentTime::TicksPerWeek - TournamentTime::Now()));
}

GameTournamentController::~GameTournamentController() {
    // Covers a controller destroyed without Dispose; after Dispose the handle is already empty.
    if (auto* host = _routineHost.Get())
        host->StopCoroutine(_weekTimer);
}

// Keeps the constructor's order, the week before the day and generation before the refreshes. The
// endless mission and the profile views are left alone.
void GameTournamentController::RefreshTournament() {
    WeeklyGenerate();
    DailyGenerate();
    RefreshMissions();
    RefreshRewards();
}

Engine::Routine GameTournamentController::RefreshTournament(std::int64_t ticks) {
    // Both values become doubles before the division, so half a second's worth of ticks gives 0.5
    // and not 0.
    return WaitThenRefreshRewards(static_cast<double>(ticks) / static_cast<double>(Runtime::TimeSpan::TicksPerSecond),
                                  _self);
}

void GameTournamentController::Dispose() {
    if (_requirements)
        _requirements->UnregisterCounters();
    if (auto* host = _routineHost.Get())
        host->StopCoroutine(_weekTimer);
    _weekTimer = {};
}

Runtime::Random& GameTournamentController::random() const {
    return _random ? *_random : Runtime::Random::Shared();
}

std::int64_t GameTournamentController::ElapsedWeekTicks() const {
    // Reaches TicksPerWeek when the week is over, and is negative if the clock stands before the
    // saved start.
    return TournamentTime::Now() - _model->LastWeeklyGeneratedTicks;
}

} // namespace Metagame::Tournament
