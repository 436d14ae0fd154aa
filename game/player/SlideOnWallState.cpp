/*
 * Runs the wall slide in two phases timed from _timeStart: a hang without gravity, then a descent
 * at fixed speed. Enter takes over gravity, steering and stamina, Update sets the velocity for the
 * current phase, and Exit gives everything back. Ready uses the same start time to hold off
 * leaving for a moment.
 */
#include "game/player/SlideOnWallState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"

namespace Game::Player::PlayerStateMachine {

using Engine::Physics2D::RigidbodyInterpolation2D;
using Utilites::GameLogger;
using Utilites::LogLayer;

bool SlideOnWallState::Ready() const {
    // With time stopped the delay would never run out, so the state counts as ready at once.
    if (Engine::Time::timeScale() <= 0.0)
        return true;
    return Engine::Time::time() > double(_timeStart) + ReadyDelay;
}

void SlideOnWallState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter SlideOnWallState");
    Player& player = context();
    player.SetKinematic(false);
    player.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::SlideOnWall));
    player.SetNoGravity();
    // Both blocks sit on the Default layer, apart from those RollStopChecker sets on the Roll
    // layer, so lifting them in Exit leaves the roll blocks alone.
    player.BlockMove(BlockMoveLayer::Default, MoveType::Left, true);
    player.BlockMove(BlockMoveLayer::Default, MoveType::Right, true);
    player.LookAtSide(player.GetSideSlideOnWall());
    player.IgnoreEnemiesCollision(true);
    player.TryJump = false;
    player.SetRBVelocity(0.0f, 0.0f);
    _timeStart = static_cast<float>(Engine::Time::time());
    player.CanUseStaminaPoints = false;
    player.UpdateActionButton();
    player.IsSlideOnWallState = true;
    player.PlaySound(PlayerSoundType::SlideWall);
}

void SlideOnWallState::Update() {
    Player& player = context();
    const float side = player.IsFliped ? -1.0f : 1.0f;
    // The hang: with TimeHangupBeforSlide at 0.5, a slide entered at 10.0 stays at this height
    // until 10.5. The sideways speed keeps the hero pressed to the wall.
    if (Engine::Time::time() < double(_timeStart) + player.TimeHangupBeforSlide) {
        player.SetRBVelocity(side * player.ClampingSpeedOnWall, 0.0f);
        return;
    }
    // Zero gravity is the mark left by the hang, so the slide gravity is set on the first sliding
    // frame and not again once the scale is non-zero.
    if (const auto* body = player.RigidBody.Get(); body && body->gravityScale() == 0.0f)
        player.SetSlideOnWallGravity();
    player.SetRBVelocity(side * player.ClampingSpeedOnWall, -player.SpeedOnWall);
}

void SlideOnWallState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit SlideOnWallState");
    Player& player = context();
    player.SetNormalGravity();
    player.BlockMove(BlockMoveLayer::Default, MoveType::Left, false);
    player.BlockMove(BlockMoveLayer::Default, MoveType::Right, false);
    player.IgnoreEnemiesCollision(false);
    player.SetInterpolation(RigidbodyInterpolation2D::Extrapolate);
    // Straight to the body: no platform velocity, no camera update.
    if (auto* body = player.RigidBody.Get())
        body->SetVelocity({0.0f, 0.0f});
    player.CanUseStaminaPoints = true;
    player.IsSlideOnWallState = false;
}

} // namespace Game::Player::PlayerStateMachine
