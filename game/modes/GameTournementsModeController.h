#pragma once

#include "game/modes/BaseGameModeController.h"

namespace Metagame::MetagameTablesData::GameTournament {
struct SpecialModifierParamInfo;
} // namespace Metagame::MetagameTablesData::GameTournament

namespace Game::GameModes {

// The base of the eight tournament goal modes: the multipliers of the player's level, the tournament mission's
// difficulty and the battle's special modifier row. The goals, the enemy hooks, the special modifiers' hero and
// scene effects, the traps' damage and the settling against the tournament save come with the tournament issue:
// until then InitRewards ends at once and InitTraps and TakeReward do nothing.
class GameTournementsModeController : public BaseGameModeController {
public:
    using BaseGameModeController::BaseGameModeController;

    void InitLevelModifiers() override;
    Engine::Routine InitRewards() override;
    void InitTraps() override {}
    void TakeReward() override {}
    void Dispose() override {}

private:
    void ApplySpecialModifier(const Metagame::MetagameTablesData::GameTournament::SpecialModifierParamInfo& info);
};

} // namespace Game::GameModes
