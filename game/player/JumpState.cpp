/*
 * Drives the airborne hero after a jump up, a push off a wall or a switch to flight. The entries
 * share Lift, raise IsJump, turn enemy collisions off and forget the last hang point, but differ
 * in the force they give. Update then steers the hero, except after a wall jump, and Exit undoes
 * the interpolation, collider and side-change settings.
 */
#include "game/player/JumpState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"

namespace Game::Player::PlayerStateMachine {

using Engine::Physics2D::RigidbodyInterpolation2D;
using Utilites::GameLogger;
using Utilites::LogLayer;

namespace {
constexpr float JumpColliderScale = 0.2f;
}

void JumpState::Lift() {
    Player& player = context();
    // Must come before any force is added, because a kinematic body does not react to forces.
    player.SetKinematic(false);
    player.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Jump));
}

void JumpState::Start(float impulse) {
    Player& player = context();
    Lift();
    const auto* body = player.RigidBody.Get();
    // Keeps the run-up speed but clears the vertical one, so a jump made while falling gets the
    // full impulse.
    player.SetRBVelocity(body ? body->velocity().x : 0.0f, 0.0f);
    player.AddRBForce({0.0f, impulse});
    player.TryJump = false;
    player.SetLastTimeJump(static_cast<float>(Engine::Time::time()));
    player.IsJump = true;
    player.Velocity = player.Speed;
    _sideJump = false;
    player.IgnoreEnemiesCollision(true);
    player.StateAutoAttack = false;
    _jumpOn = false;
    if (IPlayerBody* physics = player.GetPhysicsController())
        physics->SetScaleCollider(JumpColliderScale);
    // Lets HangChecker take the same point again; it stays latched until cleared.
    player.ClearLastHangPoint();
    player.PlaySound(PlayerSoundType::Jump);
}

void JumpState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter JumpState");
    Start(context().ImpulseJump);
    context().PlaySound(PlayerSoundType::Jump_Phrase);
}

// Same jump with the caller's impulse, and without the Jump_Phrase sound.
void JumpState::Enter(float impulse) {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter JumpState");
    Start(impulse);
}

void JumpState::EnterFromSlideOnWall() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "EnterFromSlideOnWall JumpState");
    Player& player = context();
    Lift();
    player.SetRBVelocity(0.0f, 0.0f);
    Engine::Vector2 force = player.WallForceJump;
    // Flipped means facing left, so the push goes against the facing: a WallForceJump of (3, 8)
    // stays (3, 8) when flipped and becomes (-3, 8) otherwise.
    if (!player.IsFliped)
        force.x = -force.x;
    player.AddRBForce(force);
    player.TryJump = false;
    player.SetLastTimeJump(static_cast<float>(Engine::Time::time()));
    player.IsJump = true;
    // Makes Update skip ApplyVelocity, which would otherwise replace the sideways push with
    // steering.
    _sideJump = true;
    player.Velocity = player.Speed;
    player.IgnoreEnemiesCollision(true);
    player.ApplyChangeSide(player.TimeoutChangeSideJump);
    _jumpOn = false;
    player.ClearLastHangPoint();
    player.PlaySound(PlayerSoundType::Jump);
}

// Adds no force and leaves the body's velocity and the last jump time as they were.
void JumpState::FlyEnter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "FlyEnter JumpState");
    Player& player = context();
    Lift();
    player.TryJump = false;
    player.IsJump = true;
    _sideJump = false;
    player.IgnoreEnemiesCollision(true);
    _jumpOn = false;
    player.ClearLastHangPoint();
    player.PlaySound(PlayerSoundType::Jump);
}

void JumpState::Update() {
    Player& player = context();
    if (!_sideJump)
        player.ApplyVelocity();
    // Comes after ApplyVelocity so that this fixed horizontal speed wins while _jumpOn is set.
    if (_jumpOn)
        player.SetRBVelocityX(player.IsFliped ? -player.AccelerateJumpOn : player.AccelerateJumpOn);
    player.UpdateJumpSideBlend();
}

void JumpState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit JumpState");
    Player& player = context();
    player.SetInterpolation(RigidbodyInterpolation2D::Extrapolate);
    player.IsJump = false;
    // Widens the collider again; only Start narrows it, and after the other entries this sets full
    // width anyway.
    if (IPlayerBody* physics = player.GetPhysicsController())
        physics->SetScaleCollider(1.0f);
    player.ResetChangeSide();
}

// Restores the interpolation alone; IsJump, the collider scale and the side change keep their
// values.
void JumpState::FlyExit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit JumpState");
    context().SetInterpolation(RigidbodyInterpolation2D::Extrapolate);
}

} // namespace Game::Player::PlayerStateMachine
