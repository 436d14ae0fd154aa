/*
 * Holds the dead hero in place and counts down to one call of Player::TryResurrect. Enter loads
 * the wait into _time and clears _showed, which then blocks a second call until the state is
 * entered again. Exit leaves the kinematic mode and StateAutoAttack as Enter set them.
 */
#include "game/player/DeathState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

void DeathState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter DeathState");
    Player& player = context();
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Death));
    player.SetRBVelocity(0.0f, 0.0f);
    player.SetKinematic(true);
    player.StateAutoAttack = false;
    player.CanUseStaminaPoints = false;
    player.IgnoreEnemiesCollision(true);
    _showed = false;
    _time = player.GetTimeoutBeforShowWindowResurrect();
    player.EnableControls(false);
    player.PlaySound(PlayerSoundType::Death);
}

void DeathState::Update() {
    if (_time > 0.0f) {
        _time -= static_cast<float>(Engine::Time::deltaTime());
        return;
    }
    // The frame that ends the wait still returns above: a wait of 1.0 at 0.4 a frame makes the
    // offer on the fourth Update.
    if (_showed)
        return;
    _showed = true;
    context().TryResurrect();
}

void DeathState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit DeathState");
    Player& player = context();
    player.CanUseStaminaPoints = true;
    player.IgnoreEnemiesCollision(false);
    player.EnableControls(true);
}

} // namespace Game::Player::PlayerStateMachine
