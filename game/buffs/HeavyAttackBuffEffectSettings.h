#pragma once

#include "game/buffs/FlipObjectParams.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Game::Buffs {

// The visuals of HeavyAttackBuff: a settings asset found through the mission's
// BuffEffectsSettings.
class HeavyAttackBuffEffectSettings : public Engine::DataAsset {
public:
    // The template, from the default package, placed under the hero bone BoneName.
    std::string EffectName;
    std::string BoneName;
    std::string StartTriggerID = "Start";
    std::string EndTriggerID = "End";
    // Descendants of the effect mirrored with the hero's facing.
    std::vector<FlipObjectParams> FlipObjects;
    // The shaders of the counter text and of the effect's particles.
    std::string ShaderText;
    std::string ShaderEffect;

    HALVO_FIELDS(HeavyAttackBuffEffectSettings, HALVO_FIELD(EffectName, "EffectName"),
                 HALVO_FIELD(BoneName, "BoneName"), HALVO_FIELD(StartTriggerID, "StartTriggerID"),
                 HALVO_FIELD(EndTriggerID, "EndTriggerID"), HALVO_FIELD(FlipObjects, "FlipObjects"),
                 HALVO_FIELD(ShaderText, "ShaderText"), HALVO_FIELD(ShaderEffect, "ShaderEffect"))
};

} // namespace Game::Buffs
