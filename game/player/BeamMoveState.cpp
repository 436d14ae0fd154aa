/*
 * Moves the hero along a beam by correcting its position onto the beam line in each Update.
 * SnapToBeam supplies the segment and the nearest point, the segment's slope sets the speed, and
 * the body's velocity carries the hero on. Exit drops the beam, whereas ExitToBeam keeps it for
 * BeamState.
 */
#include "game/player/BeamMoveState.h"

#include "game/player/BeamState.h"
#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

void BeamMoveState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter BeamMoveState");
    Player& player = context();
    // IsBeam is already set when the hero comes from holding still, so the hook sound plays only
    // on a fresh catch.
    if (!player.IsBeam)
        player.PlaySound(PlayerSoundType::Hook);
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::BeamMove));
    player.SetKinematic(true);
    player.Velocity = player.BeamSpeed;
    player.CanUseStaminaPoints = false;
    player.IsBeam = true;
    player.UpdateActionButton();
    _t = 0.0f;
}

void BeamMoveState::Update() {
    const float dt = static_cast<float>(Engine::Time::deltaTime());
    _t += dt;
    Player& player = context();
    const std::optional<BeamSnap> snap = SnapToBeam(player);
    if (!snap)
        return;
    const float dx = snap->to.x - snap->from.x;
    const float dy = snap->to.y - snap->from.y;
    // Down the way the hero faces, for a path whose points run from left to right.
    if ((dy < 0.0f && !player.IsFliped) || (dy > 0.0f && player.IsFliped))
        player.Velocity =
            player.BeamSpeed + std::abs(dy) * (player.BeamSpeed * SlopeSpeedUp) / std::sqrt(dx * dx + dy * dy);
    player.ApplyVelocity();
    const auto* body = player.RigidBody.Get();
    const Engine::Vector2 v = body ? body->velocity() : Engine::Vector2{};
    const Engine::Vector3 hero = player.transform().position();
    // closest and local share the path's frame, so their difference is the sensor's distance from
    // the line and needs no origin. The upward offset does not pile up as long as the sensor moves
    // with the hero: in the next frame the sensor sits higher by that amount and the difference
    // takes it off again.
    player.transform().SetPosition({hero.x + (snap->closest.x - snap->local.x) + v.x * dt,
                                    hero.y + (snap->closest.y - snap->local.y) + v.y * dt + player.BeamPlayerOffsetUp,
                                    hero.z});
}

void BeamMoveState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit BeamMoveState");
    Player& player = context();
    player.Velocity = 0.0f;
    player.IsInBeamTrigger = false;
    player.SetBeamPath(nullptr);
    player.TryUse = false;
    player.CanUseStaminaPoints = true;
    player.IsBeam = false;
}

// Keeps the beam path, its trigger flag and IsBeam, so BeamState::Enter can snap to the same beam
// and stays silent.
void BeamMoveState::ExitToBeam() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit BeamMoveState");
    Player& player = context();
    player.SetKinematic(false);
    player.Velocity = 0.0f;
    player.TryUse = false;
    player.CanUseStaminaPoints = true;
}

} // namespace Game::Player::PlayerStateMachine
