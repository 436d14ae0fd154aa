/*
 * Guards the hero's body and animator calls, so callers need not check for a missing component. A
 * parameter id of -1 means the parameter is absent, and the call is then skipped.
 */
#include "game/player/Player.h"

namespace Game::Player {

void Player::SetInterpolation(Engine::Physics2D::RigidbodyInterpolation2D interpolation) {
    if (auto* body = RigidBody.Get())
        body->SetInterpolation(interpolation);
}

void Player::SetAnimatorTrigger(std::int32_t parameterId) {
    if (Engine::Animator* animator = PlayerAnimator.Get(); animator && parameterId != -1)
        animator->SetTrigger(parameterId);
}

void Player::ResetAnimatorTrigger(std::int32_t parameterId) {
    if (Engine::Animator* animator = PlayerAnimator.Get(); animator && parameterId != -1)
        animator->ResetTrigger(parameterId);
}

// The blend ignores the side: moving left or right gives 1, standing still gives 0.
void Player::UpdateJumpSideBlend() {
    if (Engine::Animator* animator = PlayerAnimator.Get(); animator && JumpSideBlendParametrId != -1)
        animator->SetFloat(JumpSideBlendParametrId, GetDirectionMove() != 0 ? 1.0f : 0.0f);
}

} // namespace Game::Player
