/*
 * Holds the hero still and out of the fight while the revive clip plays. The base class runs the
 * clip and decides when the state is over; Enter and Exit add the switches on the player around
 * it.
 */
#include "game/player/ReviveState.h"

#include "game/player/Player.h"
#include "game/utilites/GameLogger.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

ReviveState::ReviveState(Player& owner)
    : BaseSelfFinishedState(owner, PlayerStateId::Revive, "Revive", 1.0f) {}

void ReviveState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter ReviveState");
    Player& player = context();
    BaseSelfFinishedState::Enter();
    player.SetRBVelocity(0.0f, 0.0f);
    player.SetKinematic(true);
    player.StateAutoAttack = false;
    player.CanUseStaminaPoints = false;
    player.IgnoreEnemiesCollision(true);
    player.EnableControls(false);
    player.PlaySound(PlayerSoundType::Revive_Phrase);
}

// Hands back stamina, enemy collisions and controls. The kinematic body and the cleared
// StateAutoAttack stay as Enter left them.
void ReviveState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit ReviveState");
    Player& player = context();
    player.CanUseStaminaPoints = true;
    player.IgnoreEnemiesCollision(false);
    player.EnableControls(true);
}

} // namespace Game::Player::PlayerStateMachine
