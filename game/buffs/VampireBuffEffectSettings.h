#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The visuals of VampireWeaponBuff: a settings asset found through the mission's
// BuffEffectsSettings.
class VampireBuffEffectSettings : public Engine::DataAsset {
public:
    // The template, from the default package, placed under the hero bone BoneName.
    std::string EffectName;
    // The hero bone whose particle systems play at each heal.
    std::string HealEffectBone;
    std::string BoneName;
    std::string StartTriggerID = "Start";
    std::string EndTriggerID = "End";
    // Seconds of the end animation before the effect ends.
    float FinishTime = 1.0f;

    HALVO_FIELDS(VampireBuffEffectSettings, HALVO_FIELD(EffectName, "EffectName"),
                 HALVO_FIELD(HealEffectBone, "HealEffectBone"), HALVO_FIELD(BoneName, "BoneName"),
                 HALVO_FIELD(StartTriggerID, "StartTriggerID"), HALVO_FIELD(EndTriggerID, "EndTriggerID"),
                 HALVO_FIELD(FinishTime, "FinishTime"))
};

} // namespace Game::Buffs
