#pragma once

#include "game/modes/BaseGameModeController.h"

#include "data/global/MissionProgressModel.h"
#include "platform/engine/ObjectRef.h"

#include <cstdint>
#include <vector>

namespace Runtime {
class Random;
}
namespace Game::Destructibles {
class Destructible;
}
namespace Game::Level {
class RewardSpawnPoint;
}
namespace Game::Units::Enemies {
class SpawnPoint;
}

namespace Game::GameModes {

// The base of the story, raid and event modes, which differ only in where they take the multipliers from. Spreads
// the mission's gold over the level's enemies, destructibles and gold bags, marks the enemies carrying a
// player-helper charge, hooks the enemy spawn points so that each enemy gets its table row, the multipliers and its
// gold, and gives the traps their damage.
class StandartModeController : public BaseGameModeController {
public:
    // Finds the level's destructibles, enemy spawn points with a skeleton template and reward spawn points.
    explicit StandartModeController(CreateModeInfo info);

    Engine::Routine InitRewards() override;
    void InitTraps() override;
    // The win step pays the story, raid and event rewards.
    void TakeReward() override {}

    // The draws of the gold bags and the helper charges; the shared generator unless set.
    void SetRandom(Runtime::Random* random) { _random = random; }

protected:
    // The raid's and the events' factors for their mission row's difficulty: the player's current level, the
    // difficulty row and the adaptive difficulty, then the totals; nothing without the player's level item.
    void ApplyCurrentLevelModifiers(std::int32_t difficultyID) const;
    // The same for the row of the mission among the rows; nothing when none is the mission's.
    template <class Rows> void ApplyMissionRowModifiers(const Rows& rows) const {
        for (const auto& row : rows)
            if (row.ID() == _initInfo.MissionProgressModel->MissionID) {
                ApplyCurrentLevelModifiers(row.Difficulty());
                return;
            }
    }

private:
    void SpawnGoldBags(std::int32_t gold, std::int32_t goldSpawnPointCount);
    void InitDestructiblesGold(std::int32_t gold);
    void InitPlayerHelperCharges();
    void HookSpawnPoints(std::int32_t enemyGold);
    Runtime::Random& random() const;

    std::vector<Engine::ObjectRef<Destructibles::Destructible>> _destructibles;
    std::vector<Engine::ObjectRef<Units::Enemies::SpawnPoint>> _spawnPointEnemies;
    std::vector<Engine::ObjectRef<Level::RewardSpawnPoint>> _rewardSpownPoints;
    Runtime::Random* _random = nullptr;
};

} // namespace Game::GameModes
