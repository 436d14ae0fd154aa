/*
 * Passes one on/off value to each listed collider, skipping references that resolve to nothing.
 */
#include "game/level/PhysicsSwitcher.h"

namespace Game::Platforms {

void PhysicsSwitcher::SetPhysicsEnabled(bool value) {
    for (const auto& ref : _colliders)
        if (Engine::Physics2D::Collider2D* collider = ref.Get())
            collider->SetEnabled(value);
}

} // namespace Game::Platforms
