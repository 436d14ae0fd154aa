/*
 * Registers the abilities, their debuffs and effect helpers as components, and their effect
 * settings as resource types, each under a text name. It first calls the registration of the
 * modules these types build on, then adds its own entries group by group, and hands a last group
 * to RegisterZoneAndModifierTypes.
 */
#include "game/buffs/Registration.h"

#include "data/tables/Registration.h"
#include "game/buffs/BarbedDefenseBuff.h"
#include "game/buffs/BarbedDefenseBuffEffectSettings.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/ChainEffectHelper.h"
#include "game/buffs/ChainLightningBuff.h"
#include "game/buffs/ChainLightningEffectSettings.h"
#include "game/buffs/DamageBlockBuff.h"
#include "game/buffs/DamageBlockEffectSettings.h"
#include "game/buffs/ExchangeDamageBuff.h"
#include "game/buffs/ExchangeDamageBuffEffectSettings.h"
#include "game/buffs/HealBuff.h"
#include "game/buffs/HeavyAttackBuff.h"
#include "game/buffs/HeavyAttackBuffEffectSettings.h"
#include "game/buffs/PeaceEnemyBuff.h"
#include "game/buffs/PeaceEnemyBuffEffectSettings.h"
#include "game/buffs/PoisonBuffEffectSettings.h"
#include "game/buffs/PoisonDebuff.h"
#include "game/buffs/PoisonWeaponBuff.h"
#include "game/buffs/ShockDebuff.h"
#include "game/buffs/StrengthOakBuff.h"
#include "game/buffs/StrengthOakBuffEffectSettings.h"
#include "game/buffs/SwampBubbleBuff.h"
#include "game/buffs/SwampBubbleBuffEffectSettings.h"
#include "game/buffs/SwampBubbleEffectController.h"
#include "game/buffs/VampireBuffEffectSettings.h"
#include "game/buffs/VampireWeaponBuff.h"
// The abilities' reference fields name the hero and enemies, whose readers are made here.
#include "game/buffs/RegistrationGroups.h"
#include "game/player/Player.h"
#include "game/player/Registration.h"
#include "game/projectiles/Projectile.h"
#include "game/projectiles/Registration.h"
#include "game/units/Registration.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/Registration.h"
#include "platform/animation/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"
#include "platform/ui/Registration.h"

namespace Game::Buffs {

// A new ability needs its component entered in ComponentRegistry and, if it has an effect settings
// asset, that class entered in Resources. Nothing here remembers an earlier run, so a second call
// goes through all the registrations again.
void RegisterTypes() {
    Metagame::MetagameTablesData::RegisterTypes();
    // The buffs hold references into these modules, for example PeaceEnemyBuff to its
    // EnemyControllers and PoisonDebuff to a HealthController, so whoever registers the buffs gets
    // those modules registered as well.
    Game::Player::RegisterTypes();
    Game::Units::RegisterTypes();
    Game::Units::Enemies::RegisterTypes();
    Game::Projectiles::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    // The effect templates' animators, renderers and texts.
    Engine::Animation::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::UI::RegisterTypes();
    // The asset through which abilities such as PeaceEnemyBuff and PoisonWeaponBuff find their own
    // effect settings.
    Engine::Resources::RegisterType<BuffEffectsSettings>("BuffEffectsSettings");
    // The hit-modifier abilities and their effect settings, and the heal buff.
    Engine::ComponentRegistry::Register<ExchangeDamageBuff>("ExchangeDamageBuff");
    Engine::ComponentRegistry::Register<StrengthOakBuff>("StrengthOakBuff");
    Engine::ComponentRegistry::Register<PeaceEnemyBuff>("PeaceEnemyBuff");
    Engine::ComponentRegistry::Register<HeavyAttackBuff>("HeavyAttackBuff");
    Engine::ComponentRegistry::Register<VampireWeaponBuff>("VampireWeaponBuff");
    // Has no effect settings entry beside it in this function, unlike the other abilities of this
    // group.
    Engine::ComponentRegistry::Register<HealBuff>("HealBuff");
    // Effect settings such as PeaceEnemyBuffEffectSettings are data assets, not components, hence
    // the other registry.
    Engine::Resources::RegisterType<ExchangeDamageBuffEffectSettings>("ExchangeDamageBuffEffectSettings");
    Engine::Resources::RegisterType<StrengthOakBuffEffectSettings>("StrengthOakBuffEffectSettings");
    Engine::Resources::RegisterType<PeaceEnemyBuffEffectSettings>("PeaceEnemyBuffEffectSettings");
    Engine::Resources::RegisterType<HeavyAttackBuffEffectSettings>("HeavyAttackBuffEffectSettings");
    // The text repeats the class name, which cannot be derived from the ability's:
    // VampireWeaponBuff goes with VampireBuffEffectSettings, and DamageBlockBuff with
    // DamageBlockEffectSettings.
    Engine::Resources::RegisterType<VampireBuffEffectSettings>("VampireBuffEffectSettings");
    // The defensive abilities, the bubble's effect (its animation sends "ShowProfile") and their effect settings.
    Engine::ComponentRegistry::Register<DamageBlockBuff>("DamageBlockBuff");
    Engine::ComponentRegistry::Register<BarbedDefenseBuff>("BarbedDefenseBuff");
    Engine::ComponentRegistry::Register<SwampBubbleBuff>("SwampBubbleBuff");
    Engine::ComponentRegistry::Register<SwampBubbleEffectController>("SwampBubbleEffectController");
    Engine::Resources::RegisterType<DamageBlockEffectSettings>("DamageBlockEffectSettings");
    Engine::Resources::RegisterType<BarbedDefenseBuffEffectSettings>("BarbedDefenseBuffEffectSettings");
    Engine::Resources::RegisterType<SwampBubbleBuffEffectSettings>("SwampBubbleBuffEffectSettings");
    // The poison and shock abilities, their debuffs on the struck units and the lightning's chain.
    Engine::ComponentRegistry::Register<PoisonWeaponBuff>("PoisonWeaponBuff");
    // PoisonWeaponBuff adds this component to struck units by its C++ type; the entry here makes
    // it known by name too.
    Engine::ComponentRegistry::Register<PoisonDebuff>("PoisonDebuff");
    Engine::ComponentRegistry::Register<ChainLightningBuff>("ChainLightningBuff");
    Engine::ComponentRegistry::Register<ShockDebuff>("ShockDebuff");
    Engine::ComponentRegistry::Register<ChainEffectHelper>("ChainEffectHelper");
    Engine::Resources::RegisterType<PoisonBuffEffectSettings>("PoisonBuffEffectSettings");
    Engine::Resources::RegisterType<ChainLightningEffectSettings>("ChainLightningEffectSettings");
    // Look in this group for a type that has no entry above before adding one, so that it is not
    // registered twice.
    RegisterZoneAndModifierTypes();
}

} // namespace Game::Buffs
