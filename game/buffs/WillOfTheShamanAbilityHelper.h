#pragma once

#include "game/buffs/FearedEnemy.h"
#include "game/buffs/IEnemyZone.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/Collision2D.h"

#include <memory>
#include <vector>

namespace Game::Units::Enemies {
class EnemyController;
}

namespace Game::Buffs {

// The drum's trigger zone: every enemy that enters is frightened, once per use; leaving does not end the fear.
class WillOfTheShamanAbilityHelper : public Engine::Component,
                                     public Engine::Physics2D::ITriggerReceiver2D,
                                     public IEnemyZone {
public:
    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;

    // Frightens an enemy this use has not frightened yet.
    void AddFearEffect(Units::Enemies::EnemyController& enemyController);
    // Resets every enemy of this use and forgets them.
    void ClearEnemies() override;

private:
    std::vector<std::unique_ptr<FearedEnemy>> _enemies;
};

} // namespace Game::Buffs
