/*
 * Keeps the hero in the stun animation, without stamina use, for as long as the player's IsStun
 * flag is set. GroundSettle handles the landing each frame but has no say in when the state ends.
 */
#include "game/player/StunState.h"

#include "game/player/Player.h"
#include "game/player/PlayerStateId.h"
#include "game/utilites/GameLogger.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

bool StunState::Ready() const {
    return !context().IsStun;
}

void StunState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter StunState");
    Player& player = context();
    player.SetKinematic(false);
    player.SetAnimationState(static_cast<std::int32_t>(PlayerStateId::Stun));
    // Clears what an earlier stun left in the helper, as the same state object can be entered
    // again.
    _settle.Reset();
    player.CanUseStaminaPoints = false;
    player.PlaySound(PlayerSoundType::Stun);
}

void StunState::Update() {
    _settle.Update(context(), false);
}

void StunState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit StunState");
    context().CanUseStaminaPoints = true;
}

} // namespace Game::Player::PlayerStateMachine
