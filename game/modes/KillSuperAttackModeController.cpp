/*
 * Counts super attack kills and watches for the moment when the goal can no longer be met. Kills
 * travel as tokens through TakeReward to KillEnemy. Separately, used super attacks and enemy
 * deaths lower two stocks set in the constructor, and an empty stock starts RefreshFinish on the
 * mission controller. That delayed check decides whether the HUD's fail action is called.
 */
#include "game/modes/KillSuperAttackModeController.h"

#include "game/level/SuperAttackAltar.h"
#include "game/modes/IModeGameController.h"
#include "game/player/Player.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

#include <utility>

namespace Game::GameModes {

using Metagame::MetagameTablesData::GameTournament::GameModeType;

namespace {

// Seconds of game time between running out and the fail.
constexpr double FailDelay = 2.0;

} // namespace

KillSuperAttackModeController::KillSuperAttackModeController(CreateModeInfo info)
    : GameTournementsModeController(info)
    , _counter(info.GameController, TournamentGoalCounter::CountedGoal(info, GameModeType::KillEnemySuperAttack)) {
    _counter.CreateHUD(
        info, GameModeType::KillEnemySuperAttack,
        [alive = std::weak_ptr<bool>(_alive), this]() -> std::optional<MissionFailInfo> {
            return alive.expired() ? std::nullopt : GetMissionFailInfo();
        },
        CreateCounterModeGUIInfo::Registrator::Bind(this, &KillSuperAttackModeController::RegisterRefresh));
    _attackCount = static_cast<std::int32_t>(Engine::Object::FindObjectsOfType<Level::SuperAttackAltar>().size());
    // The stock of enemies is one per live spawn point, fixed before anything spawns. With three
    // points, the third death brings it to 0 and starts the fail check.
    for (const auto& ref : _spawnPointEnemies) {
        Units::Enemies::SpawnPoint* point = ref.Get();
        if (!point)
            continue;
        ++_enemyCount;
        // Both the spawn and the death callback check the token, as either may fire after the mode
        // is gone.
        point->onSpawn.Subscribe([this, alive = std::weak_ptr<bool>(_alive)](Engine::SceneObject& spawned) {
            if (alive.expired())
                return;
            // A pet has no enemy controller and is not counted.
            if (auto* enemy = spawned.GetComponent<Units::Enemies::EnemyController>())
                enemy->RegisterDeadAction([this, alive] {
                    if (!alive.expired())
                        DeadEnemy();
                });
        });
    }
}

void KillSuperAttackModeController::TakeReward(Level::RewardType type, std::int32_t, Engine::Vector3 position) {
    _counter.SendToken(type, position,
                       Runtime::Delegate<void()>::Bind(this, &KillSuperAttackModeController::KillEnemy));
}

// Unlike the refresh action, the fail action is kept by the mode, for RefreshFinish to call.
void KillSuperAttackModeController::RegisterRefresh(CreateCounterModeGUIInfo::RefreshAction refresh,
                                                    CreateCounterModeGUIInfo::FailFinishAction fail) {
    _counter.SetRefreshAction(std::move(refresh));
    _failFinishAction = std::move(fail);
}

// Hooks the super attack kill, not the plain death; DeadEnemy hears of deaths through the
// constructor's own callback.
void KillSuperAttackModeController::RegisterEnemy(Units::Enemies::EnemyController& enemy) {
    enemy.RegisterKilledBySuperAttackAction(_counter.AddReward(
        enemy.sceneObject(), Level::RewardType::TournamentModeKillEnemySuperAttack,
        Level::Reward::TakeRewardAction([this](Level::RewardType type, std::int32_t amount, Engine::Vector3 at) {
            TakeReward(type, amount, at);
        })));
}

void KillSuperAttackModeController::InitPlayer(Player::Player* player) {
    if (player)
        player->SetSuperAttackUsedAction([this, alive = std::weak_ptr<bool>(_alive)] {
            if (!alive.expired())
                UsedSuperAttack();
        });
}

// With two altars, the first use leaves 1 and the second leaves 0, which starts the check unless
// the goal is already reached.
void KillSuperAttackModeController::UsedSuperAttack() {
    --_attackCount;
    if (_attackCount <= 0 && !_counter.reached() && _initInfo.GameController)
        _initInfo.GameController->StartModeRoutine(RefreshFinish(TournamentFailType::FailHavntResource));
}

// Every counted death lowers the stock, however the enemy died.
void KillSuperAttackModeController::DeadEnemy() {
    --_enemyCount;
    if (_enemyCount <= 0 && _initInfo.GameController)
        _initInfo.GameController->StartModeRoutine(RefreshFinish(TournamentFailType::FailDaedEnemy));
}

Engine::Routine KillSuperAttackModeController::RefreshFinish(TournamentFailType type) {
    // Copied into the routine before the wait, because the mode may be destroyed meanwhile; no
    // member may be touched until this copy has been checked.
    const std::weak_ptr<bool> alive = _alive;
    co_await Engine::WaitForSeconds{FailDelay};
    if (alive.expired())
        co_return;
    // The winning kill's token may still be flying: the goal is lost only if the tokens cannot reach it, and the
    // HUD hears of a loss once.
    if (_counter.CanReach() || _failRaised)
        co_return;
    // Both stocks can run out within the delay. If the attacks end at second 10 and the enemies at
    // 11, the check at 12 reports the attacks and the one at 13 finds this flag set.
    _failRaised = true;
    if (_failFinishAction)
        _failFinishAction(type);
}

std::optional<MissionFailInfo> KillSuperAttackModeController::GetMissionFailInfo() {
    return _initInfo.GameController ? _initInfo.GameController->GetMissionFailInfo() : std::nullopt;
}

} // namespace Game::GameModes
