#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The drum's zone: a template with a WillOfTheShamanAbilityHelper and its trigger zone, placed at the hero's
// ability anchor.
class DrumOfTerrorBuffEffectSettings : public Engine::DataAsset {
public:
    std::string ScreenEffectName;
    std::string StartTriggerID;
    std::string EndTriggerID;
    std::string AssetBundleName;

    HALVO_FIELDS(DrumOfTerrorBuffEffectSettings, HALVO_FIELD(ScreenEffectName, "ScreenEffectName"),
                 HALVO_FIELD(StartTriggerID, "StartTriggerID"), HALVO_FIELD(EndTriggerID, "EndTriggerID"),
                 HALVO_FIELD(AssetBundleName, "AssetBundleName"))
};

} // namespace Game::Buffs
