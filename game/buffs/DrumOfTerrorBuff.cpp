#include "game/buffs/DrumOfTerrorBuff.h"

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/DrumOfTerrorBuffEffectSettings.h"
#include "game/buffs/IBuffHelper.h"
#include "game/buffs/WillOfTheShamanAbilityHelper.h"
#include "platform/engine/SceneObject.h"

namespace Game::Buffs {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;

ILevelBuff* DrumOfTerrorBuff::Create(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                     IBuffHelper& buffHelper) {
    return AddInitialized<DrumOfTerrorBuff>(target, phAbilityData, buffHelper);
}

void DrumOfTerrorBuff::Initialization(Engine::SceneObject& target, const PlayerHelperAbilityData& phAbilityData,
                                      IBuffHelper& buffHelper) {
    const BuffParameters parameters(phAbilityData.Params(), 2);
    _activeTime = parameters.GetFloat(0);
    _cooldownTime = parameters.GetFloat(1);
    if (!FindAnchor(target))
        return;
    InitEffect(phAbilityData.GetBuffType(), buffHelper);
}

void DrumOfTerrorBuff::InitEffect(BuffType buffType, IBuffHelper& buffHelper) {
    if (const auto* settings = BuffEffectLoader::FindSettings<DrumOfTerrorBuffEffectSettings>(buffHelper, buffType))
        InitZone<WillOfTheShamanAbilityHelper>(settings->AssetBundleName, settings->ScreenEffectName,
                                               settings->StartTriggerID, settings->EndTriggerID);
}

} // namespace Game::Buffs
