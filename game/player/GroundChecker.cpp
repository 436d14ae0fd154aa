/*
 * Keeps a running count of the solid ground colliders in contact, so that leaving one of several
 * does not unground the hero. Enter and exit events both pass through Counts, and the player's
 * flags are updated from the result.
 */
#include "game/player/GroundChecker.h"

#include "game/player/Player.h"
#include "game/utilites/GameLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/LayerMask.h"

namespace Game::Player {

using Engine::Physics2D::LayerMask;

void GroundChecker::Awake() {
    // Until this runs the mask is 0 and contains no layer, so no contact is counted.
    _movementMaskLayers = LayerMask::GetMask("Terrains", "Platforms");
    _collider = GetComponent<Engine::Physics2D::Collider2D>();
}

// Enter and exit must get the same answer for a collider, so its layer and trigger flag should not
// change during contact.
bool GroundChecker::Counts(const Engine::Physics2D::Collider2D& other) const {
    return !other.isTrigger() && LayerMask::Contains(_movementMaskLayers, other.sceneObject().layer());
}

void GroundChecker::Enable(bool enable) {
    if (auto* collider = _collider.Get())
        collider->SetEnabled(enable);
}

void GroundChecker::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    Player* player = _player.Get();
    if (!player || !Counts(other))
        return;
    ++_enterCount;
    player->IsGrounded = true;
    Utilites::GameLogger::Log(Utilites::LogLayer::Player, "IsCollision True" + other.name());
}

void GroundChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    Player* player = _player.Get();
    if (!player || !Counts(other) || !player->IsGrounded)
        return;
    --_enterCount;
    // Standing across two tiles gives a count of 2; leaving one makes it 1 and the hero stays
    // grounded, leaving the other makes it 0.
    player->IsGrounded = _enterCount > 0;
    if (!player->IsGrounded)
        player->IsLanded = false;
    Utilites::GameLogger::Log(Utilites::LogLayer::Player, "IsCollision false" + other.name());
}

} // namespace Game::Player
