/*
 * Holds the hero on a hang point. Enter stops the body, makes it kinematic and restarts the pull;
 * each Update moves the body closer until _t reaches 1, and Exit clears the hang flags and
 * detaches. Exit leaves the body kinematic, so the next state must choose the mode, as IdleState
 * and JumpState do on entry.
 */
#include "game/player/HangState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

void HangState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter HangState");
    Player& player = context();
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Hang));
    // A platform the hero jumped from would otherwise leave its speed on the kinematic body, which then drifts
    // off the hang point.
    player.SetPlatformVelocity({});
    player.SetRBVelocity(0.0f, 0.0f);
    player.SetKinematic(true);
    player.IsHang = true;
    player.CanUseStaminaPoints = false;
    player.UpdateActionButton();
    _t = 0.0f;
    player.PlaySound(PlayerSoundType::Hook);
    // HangDropChecker writes this flag only when a collider enters or leaves, so a value from
    // before the hang would otherwise remain.
    player.IsHangDrop = false;
    player.TryAttach(AttachType::Hook);
}

void HangState::Update() {
    if (_t >= 1.0f)
        return;
    Player& player = context();
    auto* body = player.RigidBody.Get();
    player.Velocity = 0.0f;
    _t += player.AdjustSpeed * static_cast<float>(Engine::Time::deltaTime());
    // _t has already advanced, so Ready still turns true without a body.
    if (!body)
        return;
    // The blend starts from the current position, not the one at Enter, so the pull speeds up:
    // steps of 0.5 cover half the way, then all the rest.
    body->SetPosition(Engine::Vector2::Lerp(body->position(), player.GetHangPoint(), _t));
}

void HangState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit HangState");
    Player& player = context();
    player.SetRBVelocity(0.0f, 0.0f);
    player.IsInHangTrigger = false;
    player.IsHang = false;
    player.TryUse = false;
    player.CanUseStaminaPoints = true;
    player.Detach();
}

} // namespace Game::Player::PlayerStateMachine
