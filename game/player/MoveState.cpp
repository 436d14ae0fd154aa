/*
 * Runs the hero along the ground. Enter makes the body dynamic and tries to attach to a platform
 * underfoot, Update sends the run speed through Player::ApplyVelocity, and Exit switches the
 * interpolation and clears the super attack readiness.
 */
#include "game/player/MoveState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"

namespace Game::Player::PlayerStateMachine {

using Engine::Physics2D::RigidbodyInterpolation2D;
using Utilites::GameLogger;
using Utilites::LogLayer;

void MoveState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter RunState");
    Player& player = context();
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Move));
    player.SetKinematic(false);
    player.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    player.Velocity = player.Speed;
    player.IsLanded = true;
    player.StateAutoAttack = false;
    player.SetReadySuperAttack(true);
    // Attaching to a platform zeroes the body's velocity; the next Update sets the run speed
    // again.
    player.TryAttach(AttachType::Stand);
    player.ResetReceiveDamage();
}

void MoveState::Update() {
    Player& player = context();
    player.Velocity = player.Speed;
    player.ApplyVelocity();
}

void MoveState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit RunState");
    Player& player = context();
    player.SetReadySuperAttack(false);
    player.SetInterpolation(RigidbodyInterpolation2D::Extrapolate);
}

} // namespace Game::Player::PlayerStateMachine
