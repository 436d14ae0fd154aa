/*
 * Runs the super attack on top of the base class, which plays the clip and ends the state. Enter
 * spends the charge, picks the animation, arms the weapon and fixes the hero in place; Exit lifts
 * the protection and then reports the attack as used.
 */
#include "game/player/SuperAttackState.h"

#include "game/player/Player.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/Time.h"
#include "platform/runtime/NumberFormat.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

namespace {
std::string Now() {
    return Runtime::NumberFormat::ToString(Engine::Time::time(), "0.0000");
}
} // namespace

// Shares the Attack id with the normal attack; the index set in Enter tells the animator which
// attack to play.
SuperAttackState::SuperAttackState(Player& owner)
    : BaseSelfFinishedState(owner, PlayerStateId::Attack, "SuperAttack", 1.0f) {}

void SuperAttackState::Enter() {
    Player& player = context();
    BaseSelfFinishedState::Enter();
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter SupperAttackState " + Now());
    // The press only asked; the charge goes now that the hero acts on it.
    player.SpendSuperAttack();
    if (Engine::Animator* animator = player.PlayerAnimator.Get(); animator && player.IndexParametrId != -1)
        animator->SetInteger(player.IndexParametrId, player.GetIndexSuperAttack());
    player.SetupSuperAttackWeapon();
    player.SetKinematic(true);
    player.Velocity = 0.0f;
    player.SetRBVelocity(0.0f, 0.0f);
    // Cleared here and again in Exit, so that an attack asked for before or during the super
    // attack does not follow it.
    player.TryAttack = false;
    player.CanUseStaminaPoints = false;
    player.SetDamageBlock(true);
    player.CanEnableWeapon(true);
    player.PlaySound(PlayerSoundType::SuperAttack);
    player.IsSuperAttack = true;
}

void SuperAttackState::Exit() {
    Player& player = context();
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit SupperAttackState " + Now());
    // The permission is withdrawn before the weapon is switched off.
    player.CanEnableWeapon(false);
    player.EnableWeapon(false);
    player.CanUseStaminaPoints = true;
    player.SetDamageBlock(false);
    player.IsSuperAttack = false;
    player.TryAttack = false;
    // Comes last, so whatever it runs already sees IsSuperAttack cleared.
    player.SuperAttackUsed();
}

} // namespace Game::Player::PlayerStateMachine
