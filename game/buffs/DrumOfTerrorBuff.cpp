/*
 * Sets up the drum by naming two types for the shared zone code: the settings record to look up
 * and the zone component expected on its template. Applying and ending a use are left to
 * EnemyZoneBuff.
 */
#include "game/buffs/DrumOfTerrorBuff.h"

#include "game/buffs/DrumOfTerrorBuffEffectSettings.h"
#include "game/buffs/WillOfTheShamanAbilityHelper.h"

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

ILevelBuff* DrumOfTerrorBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                     IBuffHelper& buffHelper) {
    return AddInitialized<DrumOfTerrorBuff>(target, phAbilityData, buffHelper);
}

void DrumOfTerrorBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                      IBuffHelper& buffHelper) {
    // InitializeZone writes the seconds into _activeTime by reference; ActiveTime() hands them
    // back at Apply.
    InitializeZone<DrumOfTerrorBuffEffectSettings, WillOfTheShamanAbilityHelper>(target, phAbilityData, buffHelper,
                                                                                 _activeTime);
}

} // namespace Game::Buffs
