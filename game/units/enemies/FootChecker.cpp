/*
 * Keeps a list of the colliders inside a trigger, adding on enter and removing on exit.
 */
#include "game/units/enemies/FootChecker.h"

#include <algorithm>

namespace Game::Units::Enemies::Checkers {

void FootChecker::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    _colliders.emplace_back(&other);
}

void FootChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    // One entry goes per exit, so a collider entered twice stays listed once.
    const auto found = std::find(_colliders.begin(), _colliders.end(), &other);
    if (found != _colliders.end())
        _colliders.erase(found);
}

} // namespace Game::Units::Enemies::Checkers
