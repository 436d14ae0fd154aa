/*
 * Enter returns the body to physics, restarts the ground settling and makes the super attack
 * ready; Update drives the settling, and Exit withdraws that readiness.
 */
#include "game/player/IdleState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

void IdleState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter IdleState");
    Player& player = context();
    // HangState leaves the body kinematic, and it must be able to fall until the settling finds
    // ground.
    player.SetKinematic(false);
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Idle));
    // Drops the progress of an earlier stand, so landing is timed anew.
    _settle.Reset();
    player.StateAutoAttack = false;
    player.SetReadySuperAttack(true);
    player.TryAttach(AttachType::Stand);
    player.ResetReceiveDamage();
}

void IdleState::Update() {
    _settle.Update(context(), true);
}

void IdleState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit IdleState");
    context().SetReadySuperAttack(false);
}

} // namespace Game::Player::PlayerStateMachine
