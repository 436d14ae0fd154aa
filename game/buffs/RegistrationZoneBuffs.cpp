#include "game/buffs/BasiliskAbilityHelper.h"
#include "game/buffs/DestroyBustNextAttackBuff.h"
#include "game/buffs/DrumOfTerrorBuff.h"
#include "game/buffs/DrumOfTerrorBuffEffectSettings.h"
#include "game/buffs/FireHailBuff.h"
#include "game/buffs/FireHailBuffEffectSettings.h"
#include "game/buffs/FireRingBuff.h"
#include "game/buffs/FireRingBuffEffectSettings.h"
#include "game/buffs/MurmanShellBuff.h"
#include "game/buffs/MurmanShellBuffEffectSettings.h"
#include "game/buffs/PercentHPChangeDmgBuff.h"
#include "game/buffs/RegistrationGroups.h"
#include "game/buffs/SolarScarabAbilityHelper.h"
#include "game/buffs/StoneLookBuff.h"
#include "game/buffs/StoneLookBuffEffectSettings.h"
#include "game/buffs/TrapBuff.h"
#include "game/buffs/WillOfTheShamanAbilityHelper.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"

// The abilities' reference fields name the hero and enemies, whose readers are made here.
#include "game/player/Player.h"
#include "game/units/enemies/EnemyController.h"

namespace Game::Buffs {

// The zone abilities, the fire hail, the shell bomb and the tournament modifiers.
void RegisterZoneAndModifierTypes() {
    // The zone abilities and the zones on their templates.
    Engine::ComponentRegistry::Register<FireRingBuff>("FireRingBuff");
    Engine::ComponentRegistry::Register<DrumOfTerrorBuff>("DrumOfTerrorBuff");
    Engine::ComponentRegistry::Register<StoneLookBuff>("StoneLookBuff");
    Engine::ComponentRegistry::Register<SolarScarabAbilityHelper>("SolarScarabAbilityHelper");
    Engine::ComponentRegistry::Register<WillOfTheShamanAbilityHelper>("WillOfTheShamanAbilityHelper");
    Engine::ComponentRegistry::Register<BasiliskAbilityHelper>("BasiliskAbilityHelper");
    Engine::Resources::RegisterType<FireRingBuffEffectSettings>("FireRingBuffEffectSettings");
    Engine::Resources::RegisterType<DrumOfTerrorBuffEffectSettings>("DrumOfTerrorBuffEffectSettings");
    Engine::Resources::RegisterType<StoneLookBuffEffectSettings>("StoneLookBuffEffectSettings");
    // The fire hail and the shell bomb.
    Engine::ComponentRegistry::Register<FireHailBuff>("FireHailBuff");
    Engine::ComponentRegistry::Register<MurmanShellBuff>("MurmanShellBuff");
    Engine::Resources::RegisterType<FireHailBuffEffectSettings>("FireHailBuffEffectSettings");
    Engine::Resources::RegisterType<MurmanShellBuffEffectSettings>("MurmanShellBuffEffectSettings");
    // The tournament modifiers; the hero adds its trap buster by the name "TrapBuff".
    Engine::ComponentRegistry::Register<TrapBuff>("TrapBuff");
    Engine::ComponentRegistry::Register<DestroyBustNextAttackBuff>("DestroyBustNextAttackBuff");
    Engine::ComponentRegistry::Register<PercentHPChangeDmgBuff>("PercentHPChangeDmgBuff");
}

} // namespace Game::Buffs
