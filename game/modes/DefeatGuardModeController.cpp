/*
 * Runs a chest hunt: it finds the level's reward spawn points, limits the goal to their number,
 * sets up the HUD and puts chests on points drawn at random. All of this happens in the
 * constructor, so the points must already be in the loaded scenes. A chest that is taken reaches
 * TakeReward, which sends a token with IncrementTokenCount as its callback, and the counter
 * reports to the HUD through the callback kept by RegisterRefresh.
 */
#include "game/modes/DefeatGuardModeController.h"

#include "game/level/RewardSpawnPoint.h"
#include "game/modes/IModeGameController.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <string>

#include <utility>

namespace Game::GameModes {

using Metagame::MetagameTablesData::GameTournament::GameModeType;

namespace {

std::vector<Engine::ObjectRef<Level::RewardSpawnPoint>> FindRewardSpawnPoints() {
    std::vector<Engine::ObjectRef<Level::RewardSpawnPoint>> found;
    for (Level::RewardSpawnPoint* point : Engine::Object::FindObjectsOfType<Level::RewardSpawnPoint>())
        found.emplace_back(point);
    return found;
}

} // namespace

// Members are initialized in the order the class declares them, so the spawn points must stay
// declared before the counter: ChestGoal needs the size of the finished list.
DefeatGuardModeController::DefeatGuardModeController(CreateModeInfo info)
    : GameTournementsModeController(info)
    , _rewardSpawnPoints(FindRewardSpawnPoints())
    , _counter(info.GameController, ChestGoal(info, _rewardSpawnPoints.size())) {
    _counter.CreateHUD(info, GameModeType::FoundChest, nullptr,
                       CreateCounterModeGUIInfo::Registrator::Bind(this, &DefeatGuardModeController::RegisterRefresh));
    IModeGameController* host = info.GameController;
    const IModeGameController::AddMiniMapObjectAction minimap =
        host ? host->GetAddMiniMapObjectAction() : IModeGameController::AddMiniMapObjectAction();
    // The wrapper is made only around a real minimap action. A lambda holding an empty one would
    // itself count as set and would call nothing when a chest is placed.
    const Level::RewardSpawnPoint::SpawnAction onPlaced =
        minimap ? Level::RewardSpawnPoint::SpawnAction([minimap](Level::Reward* placed) { minimap(placed); })
                : Level::RewardSpawnPoint::SpawnAction();
    // The action holds a plain pointer to this controller, so the controller must outlive any
    // chest that can still call it.
    const auto take = _counter.TakeAction(Level::Reward::TakeRewardAction(
        [this](Level::RewardType type, std::int32_t amount, Engine::Vector3 at) { TakeReward(type, amount, at); }));
    // The draw uses up a copy, so the member keeps the full list.
    std::vector<Engine::ObjectRef<Level::RewardSpawnPoint>> remaining = _rewardSpawnPoints;
    for (std::int32_t placed = 0; placed < _counter.maxCount() && !remaining.empty(); ++placed) {
        // The result is used as an index, so the draw relies on its upper bound, the list size,
        // being excluded.
        const auto drawn = static_cast<std::size_t>(random().Range(0, static_cast<int>(remaining.size())));
        if (Level::RewardSpawnPoint* point = remaining[drawn].Get())
            point->Spawn(Level::RewardType::TournamentModeFoundChest, 1, info.GUIController, take, onPlaced);
        // Removing the drawn point keeps two chests off the same spot. With a goal of 3 and 5
        // points, three draws leave 2 points unused.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

// Picks the smaller of the configured goal and the number of points: a goal of 10 with 6 points
// becomes 6, and a goal of 4 stays 4. With no points at all, it logs an error and returns the goal
// unchanged.
std::int32_t DefeatGuardModeController::ChestGoal(const CreateModeInfo& info, std::size_t spawnPoints) {
    const std::int32_t goal = TournamentGoalCounter::CountedGoal(info, GameModeType::FoundChest);
    const auto placeable = static_cast<std::int32_t>(spawnPoints);
    if (placeable < 1) {
        Runtime::Log::Error("Tournament goal FoundChest: the level has no reward spawn point; no chest is placed");
        return goal;
    }
    if (goal <= placeable)
        return goal;
    Runtime::Log::Warning("Tournament goal FoundChest: the goal " + std::to_string(goal) + " is above the " +
                          std::to_string(placeable) + " chests the level can place; counting to " +
                          std::to_string(placeable));
    return placeable;
}

// The amount is ignored: each call sends one token, whatever the reward was worth.
void DefeatGuardModeController::TakeReward(Level::RewardType type, std::int32_t, Engine::Vector3 position) {
    _counter.SendToken(type, position,
                       Runtime::Delegate<void()>::Bind(this, &DefeatGuardModeController::IncrementTokenCount));
}

// Only the refresh callback is kept; the fail callback is dropped.
void DefeatGuardModeController::RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                                                CreateCounterModeGUIInfo::FailFinishAction) {
    _counter.SetRefreshAction(std::move(refresh));
}

} // namespace Game::GameModes
