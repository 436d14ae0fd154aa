/*
 * Keeps the list of colliders inside the trigger and rewrites the hero's IsHangDrop from its size
 * after each counted enter or exit; both handlers use the same filter, so hooks and triggers never
 * touch the list.
 */
#include "game/player/HangDropChecker.h"

#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/SceneObject.h"

namespace Game::Player {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

bool HangDropChecker::Counts(const Engine::Physics2D::Collider2D& other) {
    return !other.isTrigger() && other.sceneObject().layer() != PhysicsUtils::GetLayer(GameLayer::Hooks);
}

void HangDropChecker::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (!Counts(other))
        return;
    _cols.emplace_back(&other);
    CheckDrop();
}

void HangDropChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (!Counts(other))
        return;
    RemoveOne(_cols, other);
    CheckDrop();
}

// One collider is not enough: going from two to one turns the flag off again.
void HangDropChecker::CheckDrop() {
    if (Player* player = _player.Get())
        player->IsHangDrop = _cols.size() > 1;
}

} // namespace Game::Player
