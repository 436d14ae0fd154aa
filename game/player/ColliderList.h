#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/physics2d/Collider2D.h"

#include <algorithm>
#include <vector>

namespace Game::Player {

// The colliders inside a sensor's trigger, in entry order. Weak handles: a destroyed collider reads as null.
using ColliderList = std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>>;

inline bool Contains(const ColliderList& list, const Engine::Physics2D::Collider2D& collider) {
    return std::find(list.begin(), list.end(), &collider) != list.end();
}

// Removes the first occurrence; false when it was not listed.
inline bool RemoveOne(ColliderList& list, const Engine::Physics2D::Collider2D& collider) {
    const auto it = std::find(list.begin(), list.end(), &collider);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace Game::Player
