/*
 * Counts killed enemies towards a tournament goal. The constructor only prepares the counter and
 * its HUD; enemies are hooked up one at a time through RegisterEnemy. A reward that is taken leads
 * to TakeReward, which sends a token with KillEnemy as its callback.
 */
#include "game/modes/EnemyKillModeController.h"

#include "game/units/enemies/EnemyController.h"
#include "platform/engine/SceneObject.h"

#include <utility>

namespace Game::GameModes {

using Metagame::MetagameTablesData::GameTournament::GameModeType;

EnemyKillModeController::EnemyKillModeController(CreateModeInfo info)
    : GameTournementsModeController(info)
    , _counter(info.GameController, TournamentGoalCounter::CountedGoal(info, GameModeType::KillEnemy)) {
    _counter.CreateHUD(info, GameModeType::KillEnemy, nullptr,
                       CreateCounterModeGUIInfo::Registrator::Bind(this, &EnemyKillModeController::RegisterRefresh));
}

void EnemyKillModeController::TakeReward(Level::RewardType type, std::int32_t, Engine::Vector3 position) {
    _counter.SendToken(type, position, Runtime::Delegate<void()>::Bind(this, &EnemyKillModeController::KillEnemy));
}

void EnemyKillModeController::RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                                              CreateCounterModeGUIInfo::FailFinishAction) {
    _counter.SetRefreshAction(std::move(refresh));
}

// An enemy counts only if it is passed in here before it dies, as its death action is what hands
// over the reward. The action keeps a plain pointer to this controller, which must outlive it.
void EnemyKillModeController::RegisterEnemy(Units::Enemies::EnemyController& enemy) {
    enemy.RegisterDeadAction(_counter.AddReward(
        enemy.sceneObject(), Level::RewardType::TournamentModeKillEnemy,
        Level::Reward::TakeRewardAction([this](Level::RewardType type, std::int32_t amount, Engine::Vector3 at) {
            TakeReward(type, amount, at);
        })));
}

} // namespace Game::GameModes
