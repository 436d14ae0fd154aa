/*
 * Keeps one entry per collider in the zone, each naming its enemy, and derives the list of enemies
 * from them. Enter and Leave return an enemy just when its first collider comes in or its last
 * goes out, so a caller can act once per enemy. With two colliders of one enemy, the first Enter
 * and the second Leave return it; the other two calls return null.
 */
#include "game/buffs/EnemyZoneContacts.h"

#include "game/units/enemies/EnemyController.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"

#include <algorithm>

namespace Game::Buffs {

using Units::Enemies::EnemyController;

bool EnemyZoneContacts::Listed(const EnemyController* enemy, const Contact* except) const {
    return std::any_of(_contacts.begin(), _contacts.end(),
                       [&](const Contact& contact) { return &contact != except && contact.enemy.Get() == enemy; });
}

EnemyController* EnemyZoneContacts::Enter(Engine::Physics2D::Collider2D& collider) {
    auto* enemy = collider.sceneObject().GetComponent<EnemyController>();
    if (!enemy || std::any_of(_contacts.begin(), _contacts.end(),
                              [&collider](const Contact& contact) { return contact.collider == &collider; }))
        return nullptr;
    // Asked before the push, or the new entry would count itself.
    const bool listed = Listed(enemy, nullptr);
    _contacts.push_back({&collider, Engine::ObjectRef<EnemyController>(enemy)});
    return listed ? nullptr : enemy;
}

EnemyController* EnemyZoneContacts::Leave(const Engine::Physics2D::Collider2D& collider) {
    const auto found = std::find_if(_contacts.begin(), _contacts.end(),
                                    [&collider](const Contact& contact) { return contact.collider == &collider; });
    if (found == _contacts.end())
        return nullptr;
    EnemyController* enemy = found->enemy.Get();
    // Asked before the erase, which invalidates `found`; its own entry is excepted, or the enemy
    // would always seem listed.
    const bool stillListed = Listed(enemy, &*found);
    _contacts.erase(found);
    return stillListed ? nullptr : enemy;
}

std::vector<EnemyController*> EnemyZoneContacts::enemies() const {
    std::vector<EnemyController*> listed;
    // An enemy that is gone gives null and is passed over, though its entry stays until the
    // collider leaves.
    for (const Contact& contact : _contacts)
        if (EnemyController* enemy = contact.enemy.Get();
            enemy && std::find(listed.begin(), listed.end(), enemy) == listed.end())
            listed.push_back(enemy);
    return listed;
}

bool EnemyZoneContacts::Contains(const EnemyController& enemy) const {
    return Listed(&enemy, nullptr);
}

} // namespace Game::Buffs
