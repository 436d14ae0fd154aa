#include "game/buffs/Registration.h"

#include "data/tables/Registration.h"
#include "game/buffs/BarbedDefenseBuff.h"
#include "game/buffs/BarbedDefenseBuffEffectSettings.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/DamageBlockBuff.h"
#include "game/buffs/DamageBlockEffectSettings.h"
#include "game/buffs/DestroyBustNextAttackBuff.h"
#include "game/buffs/PercentHPChangeDmgBuff.h"
#include "game/buffs/SwampBubbleBuff.h"
#include "game/buffs/SwampBubbleBuffEffectSettings.h"
#include "game/buffs/SwampBubbleEffectController.h"
#include "game/buffs/TrapBuff.h"
#include "game/player/Registration.h"
#include "game/units/Registration.h"
#include "platform/animation/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"

namespace Game::Buffs {

void RegisterTypes() {
    Metagame::MetagameTablesData::RegisterTypes();
    Game::Player::RegisterTypes();
    Game::Units::RegisterTypes();
    // The effect templates' animators.
    Engine::Animation::RegisterTypes();
    Engine::Resources::RegisterType<BuffEffectsSettings>("BuffEffectsSettings");
    // The defensive abilities, the bubble's effect (its animation sends "ShowProfile") and their effect settings.
    Engine::ComponentRegistry::Register<DamageBlockBuff>("DamageBlockBuff");
    Engine::ComponentRegistry::Register<BarbedDefenseBuff>("BarbedDefenseBuff");
    Engine::ComponentRegistry::Register<SwampBubbleBuff>("SwampBubbleBuff");
    Engine::ComponentRegistry::Register<SwampBubbleEffectController>("SwampBubbleEffectController");
    Engine::Resources::RegisterType<DamageBlockEffectSettings>("DamageBlockEffectSettings");
    Engine::Resources::RegisterType<BarbedDefenseBuffEffectSettings>("BarbedDefenseBuffEffectSettings");
    Engine::Resources::RegisterType<SwampBubbleBuffEffectSettings>("SwampBubbleBuffEffectSettings");
    // The tournament modifiers; the hero adds its trap buster by the name "TrapBuff".
    Engine::ComponentRegistry::Register<TrapBuff>("TrapBuff");
    Engine::ComponentRegistry::Register<DestroyBustNextAttackBuff>("DestroyBustNextAttackBuff");
    Engine::ComponentRegistry::Register<PercentHPChangeDmgBuff>("PercentHPChangeDmgBuff");
}

} // namespace Game::Buffs
