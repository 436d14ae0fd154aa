#include "game/buffs/StoneLookBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BasiliskAbilityHelper.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/IBuffHelper.h"
#include "game/buffs/StoneLookBuffEffectSettings.h"
#include "platform/engine/SceneObject.h"

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

ILevelBuff* StoneLookBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                  IBuffHelper& buffHelper) {
    return AddInitialized<StoneLookBuff>(target, phAbilityData, buffHelper);
}

void StoneLookBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                   IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 2);
    _stoneTime = parameters.GetFloat(0);
    _cooldownTime = parameters.GetFloat(1);
    if (!FindAnchor(target))
        return;
    InitEffect(phAbilityData.GetBuffType(), buffHelper);
}

void StoneLookBuff::InitEffect(BuffType buffType, IBuffHelper& buffHelper) {
    if (const auto* settings = BuffEffectLoader::FindSettings<StoneLookBuffEffectSettings>(buffHelper, buffType))
        InitZone<BasiliskAbilityHelper>(settings->AssetBundleName, settings->ScreenEffectName, settings->StartTriggerID,
                                        settings->EndTriggerID);
}

} // namespace Game::Buffs
