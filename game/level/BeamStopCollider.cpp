/*
 * Updates the list of colliders before it calls the check action, so the action already reads the
 * new state through Check.
 */
#include "game/level/BeamStopCollider.h"

#include "platform/physics2d/Collider2D.h"

#include <algorithm>

namespace Game::Level {

void BeamStopCollider::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    _colliders.emplace_back(&other);
    if (_checkAction)
        _checkAction();
}

void BeamStopCollider::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    const Engine::ObjectRef<Engine::Physics2D::Collider2D> ref(&other);
    // Removes a single entry, the counterpart of one enter.
    if (auto it = std::find(_colliders.begin(), _colliders.end(), ref); it != _colliders.end())
        _colliders.erase(it);
    if (_checkAction)
        _checkAction();
}

} // namespace Game::Level
