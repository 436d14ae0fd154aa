/*
 * Maps the buff type of a helper's table row to the static Create function of the matching
 * ability. The constructor fills the map and Create only looks up and calls, so adding an ability
 * means adding its pair to the list. The creators share one signature, which lets plain function
 * pointers stand in the map without a factory object for each ability.
 */
#include "game/buffs/AbilityFactory.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BarbedDefenseBuff.h"
#include "game/buffs/ChainLightningBuff.h"
#include "game/buffs/DamageBlockBuff.h"
#include "game/buffs/DrumOfTerrorBuff.h"
#include "game/buffs/ExchangeDamageBuff.h"
#include "game/buffs/FireHailBuff.h"
#include "game/buffs/FireRingBuff.h"
#include "game/buffs/HeavyAttackBuff.h"
#include "game/buffs/MurmanShellBuff.h"
#include "game/buffs/PeaceEnemyBuff.h"
#include "game/buffs/PoisonWeaponBuff.h"
#include "game/buffs/StoneLookBuff.h"
#include "game/buffs/StrengthOakBuff.h"
#include "game/buffs/SwampBubbleBuff.h"
#include "game/buffs/VampireWeaponBuff.h"

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;

// TrapBuff (7) is a tournament modifier the hero adds itself, never a helper's ability.
AbilityFactory::AbilityFactory()
    : _creators{
          {BuffType::BlockDamage, &DamageBlockBuff::Create},
          {BuffType::ExchangeDamage, &ExchangeDamageBuff::Create},
          {BuffType::HeavyAttacks, &HeavyAttackBuff::Create},
          {BuffType::PeaceEnemy, &PeaceEnemyBuff::Create},
          {BuffType::PoisonWeapon, &PoisonWeaponBuff::Create},
          {BuffType::VampireWeapon, &VampireWeaponBuff::Create},
          {BuffType::SwampBubble, &SwampBubbleBuff::Create},
          {BuffType::StoneLook, &StoneLookBuff::Create},
          {BuffType::BarbedDefense, &BarbedDefenseBuff::Create},
          {BuffType::FireRing, &FireRingBuff::Create},
          {BuffType::ChainLightning, &ChainLightningBuff::Create},
          {BuffType::DrumOfTerror, &DrumOfTerrorBuff::Create},
          {BuffType::StrengthOak, &StrengthOakBuff::Create},
          {BuffType::MurmanShell, &MurmanShellBuff::Create},
          {BuffType::FireHail, &FireHailBuff::Create},
      } {}

ILevelBuff* AbilityFactory::Create(Engine::SceneObject& target,
                                   const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& data,
                                   IBuffHelper& buffHelper) {
    // find leaves the map unchanged for an unknown type, where operator[] would insert a null
    // creator.
    const auto found = _creators.find(data.GetBuffType());
    // A row of type FireRing reaches FireRingBuff::Create; a row of type TrapBuff has no pair, so
    // found is end() and the caller gets null, which it must check for.
    return found == _creators.end() ? nullptr : found->second(target, data, buffHelper);
}

} // namespace Game::Buffs
