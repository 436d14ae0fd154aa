#pragma once

#include "game/modes/BaseGameModeController.h"

#include "data/global/MissionProgressModel.h"

#include <cstdint>

namespace Game::GameModes {

// The base of the story, raid and event modes, which differ only in where they take the multipliers from. The
// gold spread over the level, the helper charges, the spawn-point hooks and the traps' damage come with the level
// objects (M3, M5): until then InitRewards ends at once and InitTraps does nothing.
class StandartModeController : public BaseGameModeController {
public:
    using BaseGameModeController::BaseGameModeController;

    Engine::Routine InitRewards() override;
    void InitTraps() override {}
    // The win step pays the story, raid and event rewards.
    void TakeReward() override {}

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
};

} // namespace Game::GameModes
