/*
 * Gives an enemy the fear target type on construction and the default one on Reset, which a damage
 * report caused by the hero also calls.
 */
#include "game/buffs/FearedEnemy.h"

#include "game/units/HealthController.h"
#include "game/units/enemies/EnemyController.h"

namespace Game::Buffs {

FearedEnemy::FearedEnemy(Units::Enemies::EnemyController& controller)
    : _controller(&controller) {
    controller.SetTargetType(Units::TargetType::Fear);
    // An enemy without health is frightened all the same, but then only an outside Reset ends it.
    if (Units::HealthController* health = controller.healthController()) {
        _healthController = health;
        _listening = health->RegisterReceiveDamageActionScoped(
            Units::HealthController::ReceiveDamageAction::Bind(this, &FearedEnemy::HandleEnemyDamageReceiving));
    }
}

void FearedEnemy::HandleEnemyDamageReceiving(Engine::Vector3 /*pos*/, Engine::Vector3 /*dir*/,
                                             const Units::ChangeHPInfo& damageInfo) {
    if (damageInfo.ReasonChange == Units::ReasonChangeHP::Player)
        Reset();
}

void FearedEnemy::Reset() {
    // The enemy may be gone by now; the subscription is dropped either way.
    if (Units::Enemies::EnemyController* controller = _controller.Get())
        controller->SetTargetType(Units::TargetType::Default);
    _listening.Reset();
}

} // namespace Game::Buffs
