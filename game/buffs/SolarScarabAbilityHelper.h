#pragma once

#include "game/buffs/EnemyZoneContacts.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/Collision2D.h"

#include <vector>

namespace Game::Buffs {

// The fire ring's trigger zone, on its effect template: the enemies inside it, which each tick burns.
class SolarScarabAbilityHelper : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override { _enemies.Enter(other); }
    void OnTriggerStay2D(Engine::Physics2D::Collider2D& other) override { _enemies.Enter(other); }
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override { _enemies.Leave(other); }

    // Each enemy inside once, in the order they came in.
    std::vector<Units::Enemies::EnemyController*> GetEnemies() const { return _enemies.enemies(); }

private:
    EnemyZoneContacts _enemies;
};

} // namespace Game::Buffs
