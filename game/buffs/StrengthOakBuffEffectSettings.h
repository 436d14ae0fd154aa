#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The visuals of StrengthOakBuff: a settings asset found through the mission's
// BuffEffectsSettings.
class StrengthOakBuffEffectSettings : public Engine::DataAsset {
public:
    // The template placed under the hero's ability anchor, from the package AssetBundleName.
    std::string ScreenEffectName;
    std::string AssetBundleName;

    HALVO_FIELDS(StrengthOakBuffEffectSettings, HALVO_FIELD(ScreenEffectName, "ScreenEffectName"),
                 HALVO_FIELD(AssetBundleName, "AssetBundleName"))
};

} // namespace Game::Buffs
