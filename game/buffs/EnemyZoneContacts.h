#pragma once

#include "platform/engine/ObjectRef.h"

#include <vector>

namespace Engine::Physics2D {
class Collider2D;
}

namespace Game::Units::Enemies {
class EnemyController;
}

namespace Game::Buffs {

// The enemies inside a trigger zone, each listed once however many of its colliders are in, in the order they
// came in. An enemy leaves the list with its last collider. The engine reports a switched-off or destroyed
// collider, and every contact of a deactivated zone, as leaving, so the list never holds an enemy outside.
class EnemyZoneContacts {
public:
    // A collider of an enemy entered (or stays in) the zone: the enemy when this made it listed, else none (a
    // collider without an EnemyController on its object, or one already counted).
    Units::Enemies::EnemyController* Enter(Engine::Physics2D::Collider2D& collider);
    // The enemy when this collider was its last one in the zone (it leaves the list), else none.
    Units::Enemies::EnemyController* Leave(const Engine::Physics2D::Collider2D& collider);

    // The listed enemies still there, in order.
    std::vector<Units::Enemies::EnemyController*> enemies() const;
    bool Contains(const Units::Enemies::EnemyController& enemy) const;

private:
    struct Contact {
        // Compared only: a leaving collider may be on its way out.
        const Engine::Physics2D::Collider2D* collider;
        Engine::ObjectRef<Units::Enemies::EnemyController> enemy;
    };
    // Whether another contact than `except` names the same enemy.
    bool Listed(const Units::Enemies::EnemyController* enemy, const Contact* except) const;

    std::vector<Contact> _contacts;
};

} // namespace Game::Buffs
