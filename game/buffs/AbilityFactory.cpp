#include "game/buffs/AbilityFactory.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BarbedDefenseBuff.h"
#include "game/buffs/DamageBlockBuff.h"
#include "game/buffs/ExchangeDamageBuff.h"
#include "game/buffs/HeavyAttackBuff.h"
#include "game/buffs/PeaceEnemyBuff.h"
#include "game/buffs/StrengthOakBuff.h"
#include "game/buffs/SwampBubbleBuff.h"
#include "game/buffs/VampireWeaponBuff.h"

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;

// TrapBuff (7) is a tournament modifier the hero adds itself, never a helper's ability. The poison, stone-look,
// fire-ring, chain-lightning, drum, shell and fire-hail abilities (5, 9, 11, 12, 13, 15, 16) are not built yet:
// their rows give no ability until they are.
AbilityFactory::AbilityFactory()
    : _creators{
          {BuffType::BlockDamage, &DamageBlockBuff::Create},
          {BuffType::ExchangeDamage, &ExchangeDamageBuff::Create},
          {BuffType::HeavyAttacks, &HeavyAttackBuff::Create},
          {BuffType::PeaceEnemy, &PeaceEnemyBuff::Create},
          {BuffType::VampireWeapon, &VampireWeaponBuff::Create},
          {BuffType::SwampBubble, &SwampBubbleBuff::Create},
          {BuffType::BarbedDefense, &BarbedDefenseBuff::Create},
          {BuffType::StrengthOak, &StrengthOakBuff::Create},
      } {}

ILevelBuff* AbilityFactory::Create(Engine::SceneObject& target,
                                   const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& data,
                                   IBuffHelper& buffHelper) {
    const auto found = _creators.find(data.GetBuffType());
    return found == _creators.end() ? nullptr : found->second(target, data, buffHelper);
}

} // namespace Game::Buffs
