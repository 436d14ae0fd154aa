#pragma once

#include "game/modes/GameTournementsModeController.h"
#include "game/modes/TournamentGoalCounter.h"

#include "platform/engine/ObjectRef.h"

#include <cstddef>
#include <vector>

namespace Game::Level {
class RewardSpawnPoint;
}

namespace Game::GameModes {

// Places the goal's chests as capture spheres on random reward spawn points and counts those taken. A goal
// above the chests the level can place becomes their number, so the goal can always be reached.
class DefeatGuardModeController final : public GameTournementsModeController {
public:
    explicit DefeatGuardModeController(CreateModeInfo info);

    using GameTournementsModeController::TakeReward;
    // A counted thing was taken: its token flies to the HUD and counts when it lands.
    void TakeReward(Level::RewardType type, std::int32_t amount, Engine::Vector3 position);
    void IncrementTokenCount() { _counter.Increment(); }
    void RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                         CreateCounterModeGUIInfo::FailFinishAction fail);

    const TournamentGoalCounter& counter() const { return _counter; }

private:
    static std::int32_t ChestGoal(const CreateModeInfo& info, std::size_t spawnPoints);

    std::vector<Engine::ObjectRef<Level::RewardSpawnPoint>> _rewardSpawnPoints;
    TournamentGoalCounter _counter;
};

} // namespace Game::GameModes
