#include "game/buffs/Registration.h"

#include "data/tables/Registration.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/ExchangeDamageBuff.h"
#include "game/buffs/ExchangeDamageBuffEffectSettings.h"
#include "game/buffs/HealBuff.h"
#include "game/buffs/HeavyAttackBuff.h"
#include "game/buffs/HeavyAttackBuffEffectSettings.h"
#include "game/buffs/PeaceEnemyBuff.h"
#include "game/buffs/PeaceEnemyBuffEffectSettings.h"
#include "game/buffs/StrengthOakBuff.h"
#include "game/buffs/StrengthOakBuffEffectSettings.h"
#include "game/buffs/VampireBuffEffectSettings.h"
#include "game/buffs/VampireWeaponBuff.h"
#include "game/player/Registration.h"
#include "game/units/Registration.h"
#include "game/units/enemies/Registration.h"
#include "platform/animation/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/render/Registration.h"
#include "platform/ui/Registration.h"

namespace Game::Buffs {

void RegisterTypes() {
    Metagame::MetagameTablesData::RegisterTypes();
    Game::Player::RegisterTypes();
    Game::Units::RegisterTypes();
    Game::Units::Enemies::RegisterTypes();
    Engine::Animation::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::UI::RegisterTypes();
    // The abilities.
    Engine::ComponentRegistry::Register<ExchangeDamageBuff>("ExchangeDamageBuff");
    Engine::ComponentRegistry::Register<StrengthOakBuff>("StrengthOakBuff");
    Engine::ComponentRegistry::Register<PeaceEnemyBuff>("PeaceEnemyBuff");
    Engine::ComponentRegistry::Register<HeavyAttackBuff>("HeavyAttackBuff");
    Engine::ComponentRegistry::Register<VampireWeaponBuff>("VampireWeaponBuff");
    Engine::ComponentRegistry::Register<HealBuff>("HealBuff");
    // The effect settings.
    Engine::Resources::RegisterType<BuffEffectsSettings>("BuffEffectsSettings");
    Engine::Resources::RegisterType<ExchangeDamageBuffEffectSettings>("ExchangeDamageBuffEffectSettings");
    Engine::Resources::RegisterType<StrengthOakBuffEffectSettings>("StrengthOakBuffEffectSettings");
    Engine::Resources::RegisterType<PeaceEnemyBuffEffectSettings>("PeaceEnemyBuffEffectSettings");
    Engine::Resources::RegisterType<HeavyAttackBuffEffectSettings>("HeavyAttackBuffEffectSettings");
    Engine::Resources::RegisterType<VampireBuffEffectSettings>("VampireBuffEffectSettings");
}

} // namespace Game::Buffs
