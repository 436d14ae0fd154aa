/*
 * Steers the hero through a fall, records its peak speed and times the landing. Each Update runs
 * the landing countdown, steering, speed tracking, ground contact and the fast-fall check in that
 * order. TouchDown starts the wait that Ready tests, and both _landing and _fastFall stay set
 * until the next Enter. Exit undoes the enemy-collision and interpolation settings made by Enter.
 */
#include "game/player/FallState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Game::Player::PlayerStateMachine {

using Engine::Physics2D::RigidbodyInterpolation2D;
using Utilites::GameLogger;
using Utilites::LogLayer;

namespace {
Engine::Vector2 BodyVelocity(const Player& player) {
    const auto* body = player.RigidBody.Get();
    return body ? body->velocity() : Engine::Vector2{};
}
} // namespace

void FallState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter FallState");
    Player& player = context();
    _landing = false;
    _fastFall = false;
    _waitTime = 0.0f;
    // Only upward speed is dropped, so the fall starts at once: (3, 5) becomes (3, 0), while (3,
    // -5) is kept.
    if (const Engine::Vector2 velocity = BodyVelocity(player); velocity.y > 0.0f)
        player.SetRBVelocity(velocity.x, 0.0f);
    player.SetKinematic(false);
    player.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Fall));
    player.TryUse = false;
    player.IgnoreEnemiesCollision(true);
    // A finish trigger left over from before would otherwise still be pending when the fall
    // animation starts.
    player.ResetAnimatorTrigger(player.FinishStateParametrId);
    player.StateAutoAttack = false;
    _lastVelocity = 0.0f;
}

void FallState::Update() {
    Player& player = context();
    // Counting down before TouchDown can run keeps the contact frame out of the new wait: 0.15 at
    // 0.06 a frame is over on the third Update after contact.
    WaitLanding(static_cast<float>(Engine::Time::deltaTime()));
    Steer();
    // The peak is kept because the contact may already have slowed the body by the frame that sees
    // IsGrounded.
    _lastVelocity = std::max(_lastVelocity, std::abs(BodyVelocity(player).y));
    if (player.IsGrounded && !_landing)
        TouchDown();
    // Latched, so the animation is switched once and the landing still counts as hard after the
    // body has slowed.
    if (!_fastFall && player.IsWillFallDamage()) {
        _fastFall = true;
        player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::FastFall));
    }
    player.UpdateJumpSideBlend();
}

void FallState::WaitLanding(float dt) {
    if (_waitTime <= 0.0f || !_landing)
        return;
    _waitTime -= dt;
    Player& player = context();
    // Off the ground again during the wait: fall on.
    if (_waitTime <= 0.0f && !player.IsGrounded) {
        player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Fall));
        player.ResetAnimatorTrigger(player.FinishStateParametrId);
    }
}

void FallState::Steer() {
    Player& player = context();
    // Only a hard landing pins the hero; after a normal one the player can run on during the short
    // wait.
    if (_landing && _fastFall) {
        player.SetRBVelocityX(0.0f);
        return;
    }
    player.Velocity = player.GetDirectionMove() != 0 ? player.Speed : 0.0f;
    player.ApplyVelocity();
}

void FallState::TouchDown() {
    Player& player = context();
    _landing = true;
    player.ResetAnimatorTrigger(player.StartStateParametrId);
    player.SetAnimatorTrigger(player.FinishStateParametrId);
    _waitTime = _fastFall ? _hardLandingTime : _baseLandingTime;
    player.ApplyFallDamage(_lastVelocity);
    player.PlaySound(_fastFall ? PlayerSoundType::CrashLanding : PlayerSoundType::Landing);
}

void FallState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit FallState");
    Player& player = context();
    player.IgnoreEnemiesCollision(false);
    player.JumpOff = false;
    player.ResetAnimatorTrigger(player.FinishStateParametrId);
    player.SetInterpolation(RigidbodyInterpolation2D::Extrapolate);
}

} // namespace Game::Player::PlayerStateMachine
