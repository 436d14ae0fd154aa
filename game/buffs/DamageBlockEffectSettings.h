#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The damage block's effect: a template from the default content package placed at the hero's ability anchor,
// whose skeleton (when it has one) draws with EffectShader.
class DamageBlockEffectSettings : public Engine::DataAsset {
public:
    std::string PrefubName;
    std::string StartTriggerID = "Start";
    std::string EndTriggerID = "End";
    // The shader name every atlas material of the effect's skeleton takes.
    std::string EffectShader;
    // Seconds of the end animation.
    float FinishTime = 1.0f;

    HALVO_FIELDS(DamageBlockEffectSettings, HALVO_FIELD(PrefubName, "PrefubName"),
                 HALVO_FIELD(StartTriggerID, "StartTriggerID"), HALVO_FIELD(EndTriggerID, "EndTriggerID"),
                 HALVO_FIELD(EffectShader, "EffectShader"), HALVO_FIELD(FinishTime, "FinishTime"))
};

} // namespace Game::Buffs
