/*
 * Collects the enemies that enter the trigger as FearedEnemy objects, one for each controller, and
 * holds them until ClearEnemies resets them all.
 */
#include "game/buffs/WillOfTheShamanAbilityHelper.h"

#include "game/units/enemies/EnemyController.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"

#include <algorithm>

namespace Game::Buffs {

void WillOfTheShamanAbilityHelper::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (auto* enemy = other.sceneObject().GetComponent<Units::Enemies::EnemyController>())
        AddFearEffect(*enemy);
}

void WillOfTheShamanAbilityHelper::AddFearEffect(Units::Enemies::EnemyController& enemyController) {
    // An enemy that comes back, or enters with a second collider, is already listed and is not
    // frightened again.
    if (std::any_of(_enemies.begin(), _enemies.end(),
                    [&enemyController](const auto& feared) { return feared->controller() == &enemyController; }))
        return;
    _enemies.push_back(std::make_unique<FearedEnemy>(enemyController));
}

void WillOfTheShamanAbilityHelper::ClearEnemies() {
    // Resetting may make listeners run; the list is taken first so nothing changes it meanwhile.
    const std::vector<std::unique_ptr<FearedEnemy>> enemies = std::move(_enemies);
    // An enemy added while the resets run lands in the emptied member list and waits for the next
    // ClearEnemies.
    _enemies.clear();
    for (const auto& feared : enemies)
        feared->Reset();
}

} // namespace Game::Buffs
