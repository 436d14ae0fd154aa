/*
 * Runs the hit pause: Enter stops the hero and starts a countdown, Update runs it down by frame
 * time, and Exit gives the controls back.
 */
#include "game/player/ReceiveDamageState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

void ReceiveDamageState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter ReceiveDamageState");
    Player& player = context();
    player.ResetReceiveDamage();
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::ReceiveDamage));
    player.SetRBVelocity(0.0f, 0.0f);
    player.SetKinematic(true);
    player.EnableControls(false);
    // The state object is used again for each hit, so without this a second hit would find the
    // countdown already spent.
    _time = _delay;
}

void ReceiveDamageState::Update() {
    // Ready needs a value below zero: with steps of 0.25 s the countdown goes 0.25, 0, -0.25 and
    // ends on the third.
    _time -= static_cast<float>(Engine::Time::deltaTime());
}

void ReceiveDamageState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit ReceiveDamageState");
    // Also reached when a fall cuts the pause short.
    context().EnableControls(true);
}

} // namespace Game::Player::PlayerStateMachine
