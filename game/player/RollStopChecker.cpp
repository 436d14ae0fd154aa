/*
 * Tracks the colliders inside the trigger and, after each change, tells the player whether rolling
 * towards _typeMove is blocked.
 */
#include "game/player/RollStopChecker.h"

#include "game/player/Player.h"

namespace Game::Player {

void RollStopChecker::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    _colliders.emplace_back(&other);
    Check();
}

void RollStopChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    RemoveOne(_colliders, other);
    Check();
}

void RollStopChecker::Check() {
    // Without a player the list is still kept up to date.
    if (Player* player = _player.Get())
        player->BlockMove(BlockMoveLayer::Roll, _typeMove, _colliders.empty());
}

} // namespace Game::Player
