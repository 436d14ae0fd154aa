/*
 * Adds the stone ability to its target and leaves the zone work to EnemyZoneBuff, naming the
 * settings asset and the zone component it is to work with.
 */
#include "game/buffs/StoneLookBuff.h"

#include "game/buffs/BasiliskAbilityHelper.h"
#include "game/buffs/StoneLookBuffEffectSettings.h"

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

ILevelBuff* StoneLookBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                  IBuffHelper& buffHelper) {
    return AddInitialized<StoneLookBuff>(target, phAbilityData, buffHelper);
}

void StoneLookBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                   IBuffHelper& buffHelper) {
    // _stoneTime is handed over as the field that ActiveTime later returns for the length of the
    // period.
    InitializeZone<StoneLookBuffEffectSettings, BasiliskAbilityHelper>(target, phAbilityData, buffHelper, _stoneTime);
}

} // namespace Game::Buffs
