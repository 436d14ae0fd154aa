#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The visuals of PeaceEnemyBuff: a settings asset found through the mission's
// BuffEffectsSettings.
class PeaceEnemyBuffEffectSettings : public Engine::DataAsset {
public:
    // The template, from the default package, placed on the HUD's screen-effect layer.
    std::string ScreenEffectName;
    std::string StartTriggerID;
    std::string EndTriggerID;
    // The shader of its first particle system's material.
    std::string Shader;

    HALVO_FIELDS(PeaceEnemyBuffEffectSettings, HALVO_FIELD(ScreenEffectName, "ScreenEffectName"),
                 HALVO_FIELD(StartTriggerID, "StartTriggerID"), HALVO_FIELD(EndTriggerID, "EndTriggerID"),
                 HALVO_FIELD(Shader, "Shader"))
};

} // namespace Game::Buffs
