/*
 * Sets enemies to the Stone target type as they enter the trigger zone and back to Default as they
 * leave, with _enemies deciding which contacts count.
 */
#include "game/buffs/BasiliskAbilityHelper.h"

#include "game/units/enemies/EnemyController.h"

namespace Game::Buffs {

void BasiliskAbilityHelper::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (Units::Enemies::EnemyController* enemy = _enemies.Enter(other))
        enemy->SetTargetType(Units::TargetType::Stone);
}

void BasiliskAbilityHelper::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (Units::Enemies::EnemyController* enemy = _enemies.Leave(other))
        enemy->SetTargetType(Units::TargetType::Default);
}

// An enemy still listed gets Default once more when Leave later yields it.
void BasiliskAbilityHelper::ClearEnemies() {
    for (Units::Enemies::EnemyController* enemy : _enemies.enemies())
        enemy->SetTargetType(Units::TargetType::Default);
}

} // namespace Game::Buffs
