/*
 * Turns trigger contacts into one answer, whether the hero has ground: enter and exit edit the
 * collider list, then Check raises the event.
 */
#include "game/player/OnGroundChecker.h"

#include "game/utilites/GameLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/LayerMask.h"

#include <string>

namespace Game::Player {

using Engine::Physics2D::LayerMask;

void OnGroundChecker::Awake() {
    _movementMaskLayers = LayerMask::GetMask("Terrains", "Platforms");
}

bool OnGroundChecker::Counts(const Engine::Physics2D::Collider2D& other) const {
    return !other.isTrigger() && LayerMask::Contains(_movementMaskLayers, other.sceneObject().layer());
}

void OnGroundChecker::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (!Counts(other))
        return;
    // A collider listed twice would survive one exit and keep the hero on the ground.
    if (!Contains(_colliders, other))
        _colliders.emplace_back(&other);
    Check();
}

void OnGroundChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (!Counts(other))
        return;
    RemoveOne(_colliders, other);
    Check();
}

// Raises even when the answer stays the same: leaving one of two platforms raises true again.
void OnGroundChecker::Check() {
    const bool onGround = !_colliders.empty();
    _checkAction.Invoke(onGround);
    Utilites::GameLogger::Log(Utilites::LogLayer::Player, std::string("IsOnGround ") + (onGround ? "True" : "False"));
}

} // namespace Game::Player
