/*
 * Moves the hero past a target collider chosen on entry, measuring progress as the signed
 * horizontal distance from the target to the hero. Enter lifts the collisions and starts the
 * timer, Update steers the body each frame and decides when the roll is over, and Ready reports
 * that through _readyToFinish. Exit puts the collisions, camera spring and action button back.
 */
#include "game/player/RollState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace Game::Player::PlayerStateMachine {

using Engine::Physics2D::RigidbodyInterpolation2D;
using Utilites::GameLogger;
using Utilites::LogLayer;

namespace {
// The first distance counts as a little farther, so a roll is not taken for stalled before it moves.
constexpr float FirstDistanceMargin = 1.1f;
} // namespace

void RollState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter RollState");
    Player& player = context();
    player.SetBlockUpdateActionButton(true);
    player.SetKinematic(false);
    player.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Roll));
    player.IgnoreEnemiesCollision(true);
    player.IgnoreWeaponEnemiesCollision(true);
    player.IgnoreTrapsCollision(true);
    player.EnableWeapon(false);
    player.EnableCameraSpring(false);
    _minFinishTime = static_cast<float>(Engine::Time::time()) + player.MinRollTime;
    player.TryRoll = false;
    _readyToFinish = false;
    _target = player.GetRollTarget();
    // Scaling moves the stored distance away from the target on either side: a roll to the right
    // from -3 stores -3.3, so the first check of -3 <= -3.3 does not count as stalled.
    if (const auto* target = _target.Get())
        _lastDist = (player.transform().position().x - target->transform().position().x) * FirstDistanceMargin;
    player.PlaySound(PlayerSoundType::Roll);
}

void RollState::Update() {
    // Once the roll is over nothing more is steered, so the turn in Finish happens once.
    if (_readyToFinish)
        return;
    Player& player = context();
    const bool pastMinTime = Engine::Time::time() > double(_minFinishTime);
    const auto* target = _target.Get();
    // A blocked roll loses its horizontal speed but keeps falling, and may end only after the
    // minimum time.
    if (player.StopRollMove()) {
        player.SetRBVelocityX(0.0f);
        if (pastMinTime)
            _readyToFinish = true;
        if (target)
            player.SetSkeletonFlip(!player.IsFliped);
        return;
    }
    if (!target) {
        _readyToFinish = true;
        player.SetRBVelocity(0.0f, 0.0f);
        return;
    }
    const float r = player.RollDistanceFromTarget;
    const bool left = player.IsFliped;
    // Negative while the hero is left of the target. With r = 2, a roll to the right ends at d >=
    // 2 and one to the left at d <= -2.
    const float d = player.transform().position().x - target->transform().position().x;
    const bool arrived = left ? d <= -r : d >= r;
    const bool stalled = pastMinTime && (left ? d >= _lastDist : d <= _lastDist);
    if (arrived || stalled) {
        Finish();
        return;
    }
    _lastDist = d;
    const auto* body = player.RigidBody.Get();
    const float step = (body ? body->velocity().x : 0.0f) * static_cast<float>(Engine::Time::deltaTime());
    // Example for a roll to the right with r = 2, d = 1.9 and step = 0.3: the step would reach
    // 2.2, so the speed is scaled by (0.3 - 0.2) / 0.3, a third, and the hero covers just 0.1. The
    // division is sound because d is still short of r here, so a step that reaches r cannot be
    // zero.
    float speed = player.RollSpeed;
    // Slow down on the last step so that the hero arrives at distance r.
    if (left ? d + step <= -r : d + step >= r)
        speed *= (std::abs(step) + (r - std::abs(d + step))) / std::abs(step);
    player.SetRBVelocity(left ? -speed : speed, 0.0f);
}

void RollState::Finish() {
    Player& player = context();
    _readyToFinish = true;
    player.SetRBVelocity(0.0f, 0.0f);
    player.SetSkeletonFlip(!player.IsFliped);
}

void RollState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit RollState");
    Player& player = context();
    player.SetBlockUpdateActionButton(false);
    player.IgnoreEnemiesCollision(false);
    player.IgnoreWeaponEnemiesCollision(false);
    player.IgnoreTrapsCollision(false);
    player.EnableWeapon(false);
    player.EnableCameraSpring(true);
    player.SetInterpolation(RigidbodyInterpolation2D::Extrapolate);
}

} // namespace Game::Player::PlayerStateMachine
