/*
 * Plays the run attack clip through the base class while the player's own velocity code keeps
 * moving the hero. Enter arms the weapon and the super-attack readiness, and Exit takes both back.
 */
#include "game/player/RunAttackState.h"

#include "game/player/Player.h"
#include "game/utilites/GameLogger.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

namespace {
// An id of -1 means there is no such animator parameter to reset. Called on both entry and exit,
// so that a finish trigger still pending does not carry over into this clip or the next state.
void ResetFinishState(Player& player) {
    if (Engine::Animator* animator = player.PlayerAnimator.Get(); animator && player.FinishStateParametrId != -1)
        animator->ResetTrigger(player.FinishStateParametrId);
}
} // namespace

RunAttackState::RunAttackState(Player& owner)
    : BaseSelfFinishedState(owner, PlayerStateId::RunAttack, "RunAttack", owner.PercentTimeSkipAnimAttack) {}

void RunAttackState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter RunAttackState");
    Player& player = context();
    BaseSelfFinishedState::Enter();
    player.TryRunAttack = false;
    ResetFinishState(player);
    player.SetupRunAttackWeapon();
    player.SetReadySuperAttack(true);
}

void RunAttackState::Update() {
    BaseSelfFinishedState::Update();
    context().ApplyVelocity();
}

void RunAttackState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit RunAttackState");
    Player& player = context();
    ResetFinishState(player);
    player.IsJump = false;
    player.TryRunAttack = false;
    player.EnableWeapon(false);
    player.SetReadySuperAttack(false);
}

// Drops a repeated run attack request instead of cutting the clip short.
void RunAttackState::SkipAction() {
    context().TryRunAttack = false;
}

} // namespace Game::Player::PlayerStateMachine
