#pragma once

#include "game/units/ChangeHPInfo.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/ScopedSubscription.h"

namespace Game::Units {
class HealthController;
namespace Enemies {
class EnemyController;
}
} // namespace Game::Units

namespace Game::Buffs {

// An enemy the drum frightened: afraid until the hero's own hit (or the end of the use) resets it.
class FearedEnemy {
public:
    // Frightens the enemy and listens to its health.
    explicit FearedEnemy(Units::Enemies::EnemyController& controller);
    FearedEnemy(const FearedEnemy&) = delete;
    FearedEnemy& operator=(const FearedEnemy&) = delete;

    // A hit of the hero ends the fear; other causes (poison, shock, fire, traps) leave it.
    void HandleEnemyDamageReceiving(Engine::Vector3 pos, Engine::Vector3 dir, const Units::ChangeHPInfo& damageInfo);
    // Back to default; stops listening.
    void Reset();

    Units::Enemies::EnemyController* controller() const { return _controller.Get(); }

private:
    Engine::ObjectRef<Units::Enemies::EnemyController> _controller;
    Engine::ObjectRef<Units::HealthController> _healthController;
    Runtime::ScopedSubscription _listening;
};

} // namespace Game::Buffs
