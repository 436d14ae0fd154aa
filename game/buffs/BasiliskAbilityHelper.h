#pragma once

#include "game/buffs/EnemyZoneContacts.h"
#include "game/buffs/IEnemyZone.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/Collision2D.h"

namespace Game::Buffs {

// The stone look's trigger zone: an enemy is stone while it is inside and back to default once it leaves.
class BasiliskAbilityHelper : public Engine::Component,
                              public Engine::Physics2D::ITriggerReceiver2D,
                              public IEnemyZone {
public:
    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    // Every enemy inside back to default; they stay listed until they leave.
    void ClearEnemies() override;

private:
    EnemyZoneContacts _enemies;
};

} // namespace Game::Buffs
