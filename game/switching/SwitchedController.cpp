/*
 * Switches an object in one call: the animation is only started here, and the colliders flip
 * without waiting for it to end.
 */
#include "game/switching/SwitchedController.h"

#include "game/switching/SwitchAnimation.h"

namespace Game::Switching {

void SwitchedController::Switch(SwittcherState turn) {
    PlaySwitchAnimation(_skeletonAnimation, turn, _animationOnName, _animationOffName);
    // An enabled and a disabled collider in the list swap roles on each switch.
    for (const auto& reference : _colliders)
        if (Engine::Physics2D::Collider2D* collider = reference.Get())
            collider->SetEnabled(!collider->enabled());
}

} // namespace Game::Switching
