/*
 * Tracks the damageable colliders inside the trigger and answers from that list whether the hero
 * should swing.
 */
#include "game/player/AttackChecker.h"

#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/IDamageReceiver.h"
#include "platform/engine/SceneObject.h"

#include <cmath>

namespace Game::Player {

using Assets::Sources::Game::Utilites::PhysicsUtils;

void AttackChecker::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (Units::FindDamageReceiver(other) && other.sceneObject().layer() == PhysicsUtils::GetLayer(_attackLayer))
        _cols.emplace_back(&other);
}

void AttackChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    // The layer is tested on entry only, so a target that changes layer while inside is still
    // taken off the list.
    if (Units::FindDamageReceiver(other))
        RemoveOne(_cols, other);
}

AttackType AttackChecker::CheckAttack(bool /*afterAttack*/) const {
    return _cols.empty() ? AttackType::NoAttack : AttackType::Attack;
}

AttackType AttackChecker::CheckAutoAttack(bool afterAttack) const {
    if (afterAttack)
        return CheckAttack(afterAttack);
    const Player* player = _player.Get();
    if (!player)
        return AttackType::NoAttack;
    const Engine::Vector3 hero = player->transform().position();
    for (const auto& ref : _cols) {
        const Engine::Physics2D::Collider2D* collider = ref.Get();
        // Measures along x to the nearest edge of the bounds, not to their centre: with the hero
        // at x = 2 and bounds from 5 to 7 the distance is 3, which attacks only if
        // AutoAttackDistance is greater than 3.
        if (collider && std::abs(hero.x - collider->bounds().ClosestPoint(hero).x) < player->AutoAttackDistance)
            return AttackType::Attack;
    }
    return AttackType::NoAttack;
}

} // namespace Game::Player
