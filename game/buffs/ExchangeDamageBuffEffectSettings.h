#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The visuals of ExchangeDamageBuff: a settings asset found through the mission's
// BuffEffectsSettings.
class ExchangeDamageBuffEffectSettings : public Engine::DataAsset {
public:
    // The template, from the default package, placed under the hero bone BoneName.
    std::string EffectName;
    std::string BoneName;
    std::string StartTriggerID = "Start";
    std::string EndTriggerID = "End";
    // Seconds of the end animation before the effect ends.
    float FinishTime = 1.0f;

    HALVO_FIELDS(ExchangeDamageBuffEffectSettings, HALVO_FIELD(EffectName, "EffectName"),
                 HALVO_FIELD(BoneName, "BoneName"), HALVO_FIELD(StartTriggerID, "StartTriggerID"),
                 HALVO_FIELD(EndTriggerID, "EndTriggerID"), HALVO_FIELD(FinishTime, "FinishTime"))
};

} // namespace Game::Buffs
