/*
 * Collects the units inside the trigger and, late in each frame of a jump, pushes the hero
 * sideways away from those it is approaching.
 */
#include "game/player/UnitsCollider.h"

#include "game/player/Player.h"

namespace Game::Player {

void UnitsCollider::LateUpdate() {
    Player* player = _player.Get();
    if (!player || !player->IsJump || !player->RigidBody)
        return;
    const Engine::Vector3 own = transform().position();
    for (const auto& ref : _colliders) {
        const Engine::Physics2D::Collider2D* collider = ref.Get();
        if (!collider)
            continue;
        const Engine::Vector3 at = collider->transform().position();
        const Engine::Vector2 d{at.x - own.x, at.y - own.y};
        const Engine::Vector2 v = player->RigidBody->velocity();
        // A positive dot product means the hero is closing in. At v.x = 5 with a unit to the
        // right, the push asks for -15.
        if (d.x * v.x + d.y * v.y <= 0.0f)
            continue;
        if (d.x > 0.0f)
            player->SetRBVelocity(v.x - kPush, v.y);
        else if (d.x < 0.0f)
            player->SetRBVelocity(v.x + kPush, v.y);
    }
}

} // namespace Game::Player
