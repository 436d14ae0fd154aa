/*
 * Adds the boss components to the component registry under their class names without namespaces;
 * RegisterTypes calls it last, after the ordinary enemies' types.
 */
#include "game/units/enemies/BossStrike.h"
#include "game/units/enemies/BossTrapWeapon.h"
#include "game/units/enemies/EntBossController.h"
#include "game/units/enemies/HPBossObject.h"
#include "game/units/enemies/MeleeBossAttack.h"
#include "game/units/enemies/RegistrationGroups.h"
#include "game/units/enemies/TrapBossAttack.h"
#include "platform/engine/ComponentRegistration.h"

namespace Game::Units::Enemies {

// The Ent boss, its parts and its attacks.
void RegisterBossTypes() {
    Engine::ComponentRegistry::Register<EntBoss::EntBossController>("EntBossController");
    Engine::ComponentRegistry::Register<Boss::HPBossObject>("HPBossObject");
    // Its FistAttackInfo entries need no line of their own: they are plain records read as a field
    // of this component.
    Engine::ComponentRegistry::Register<BossAttack::MeleeBossAttack>("MeleeBossAttack");
    Engine::ComponentRegistry::Register<BossAttack::TrapBossAttack>("TrapBossAttack");
    Engine::ComponentRegistry::Register<BossAttack::BossTrapWeapon>("BossTrapWeapon");
    Engine::ComponentRegistry::Register<BossAttack::BossStrike>("BossStrike");
}

} // namespace Game::Units::Enemies
