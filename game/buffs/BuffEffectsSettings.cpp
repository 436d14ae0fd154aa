/*
 * Looks up one ability's effect record with a linear scan of the authored list.
 */
#include "game/buffs/BuffEffectsSettings.h"

#include <algorithm>

namespace Game::Buffs {

Engine::DataAsset*
BuffEffectsSettings::GetSetting(Metagame::MetagameTablesData::PlayerHelpers::BuffType buffType) const {
    const auto found = std::find_if(Settings.begin(), Settings.end(),
                                    [buffType](const BuffEffectSetting& entry) { return entry.BuffType == buffType; });
    // The first match decides, whatever its Setting holds: later entries of the same type are not
    // tried.
    return found == Settings.end() ? nullptr : found->Setting.Get();
}

} // namespace Game::Buffs
