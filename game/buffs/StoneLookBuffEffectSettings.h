#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The stone look's zone: a template with a BasiliskAbilityHelper and its trigger zone, placed at the hero's
// ability anchor.
class StoneLookBuffEffectSettings : public Engine::DataAsset {
public:
    std::string ScreenEffectName;
    std::string StartTriggerID;
    std::string EndTriggerID;
    std::string AssetBundleName;

    HALVO_FIELDS(StoneLookBuffEffectSettings, HALVO_FIELD(ScreenEffectName, "ScreenEffectName"),
                 HALVO_FIELD(StartTriggerID, "StartTriggerID"), HALVO_FIELD(EndTriggerID, "EndTriggerID"),
                 HALVO_FIELD(AssetBundleName, "AssetBundleName"))
};

} // namespace Game::Buffs
