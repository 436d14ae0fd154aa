/*
 * Runs the hero's sword-style combo on top of the clip timing of BaseSelfFinishedState. Enter
 * resets the hit count and goes through EnterFromAttack, which a chained swing calls directly to
 * keep the count. The base class decides when a swing ends, asking WantToSkip whether a new press
 * is waiting.
 */
#include "game/player/AttackState.h"

#include "game/player/Player.h"
#include "game/utilites/GameLogger.h"

namespace Game::Player::PlayerStateMachine {

using Utilites::GameLogger;
using Utilites::LogLayer;

AttackState::AttackState(Player& owner)
    : BaseSelfFinishedState(owner, PlayerStateId::Attack, "Attack", owner.PercentTimeSkipAnimAttack) {}

void AttackState::Enter() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter AttackState");
    _indexAttack = -1;
    context().ClearRestartMove();
    EnterFromAttack();
}

void AttackState::EnterFromAttack() {
    Player& player = context();
    // A chained swing needs this reset too: with the finished flag left over from the last swing,
    // Update would return at once and Ready would stay true.
    BaseSelfFinishedState::Enter();
    player.SetupCommonAttackWeapon();
    std::int32_t animationIndex = FinishAttackIndex;
    if (player.IsFinishKill()) {
        player.PlaySound(PlayerSoundType::FinishAttack);
    } else {
        // Steps 0, 1, 2, 0: the -1 set by Enter makes the first swing 0, and 2 wraps round.
        _indexAttack = _indexAttack >= 2 ? 0 : _indexAttack + 1;
        player.PlaySound(static_cast<PlayerSoundType>(_indexAttack));
        animationIndex = _indexAttack;
    }
    player.PlaySound(PlayerSoundType::Attack_Phrase);
    if (Engine::Animator* animator = player.PlayerAnimator.Get(); animator && player.IndexParametrId != -1)
        animator->SetInteger(player.IndexParametrId, animationIndex);
    player.StateAutoAttack = true;
    player.SetKinematic(true);
    player.Velocity = 0.0f;
    player.SetRBVelocity(0.0f, 0.0f);
    player.TryAttack = false;
    player.SetReadySuperAttack(true);
    player.CanEnableWeapon(true);
}

void AttackState::Exit() {
    GameLogger::Log(LogLayer::PlayerStateMachine, "Exit AttackState");
    context().EnableWeapon(false);
    context().CanEnableWeapon(false);
    context().SetReadySuperAttack(false);
}

void AttackState::SkipAction() {
    // A press before the combo window opens is dropped.
    context().TryAttack = false;
}

// Asked only from SkipTime on, after SkipAction has cleared the flag, so true means a press made
// inside the window.
bool AttackState::WantToSkip() const {
    return context().TryAttack;
}

} // namespace Game::Player::PlayerStateMachine
