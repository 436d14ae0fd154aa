#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The swamp bubble's effect: a template with a SwampBubbleEffectController placed at the hero's ability anchor.
class SwampBubbleBuffEffectSettings : public Engine::DataAsset {
public:
    std::string PrefubName;
    std::string StartTriggerID = "Start";
    std::string HitTriggerID = "Hit";
    std::string EndTriggerID = "Fade";
    std::string ExplosionTriggerID = "Explode";
    // Seconds of the fade.
    float FinishTime = 1.2f;
    std::string AssetBundleName = "addition_default";
    // Radius of the explosion around the hero.
    float DamageRadius = 8.0f;
    // Not read: the explosion's share of the hero's attack is the ability's parameter.
    float DamagePersent = 0.4f;

    HALVO_FIELDS(SwampBubbleBuffEffectSettings, HALVO_FIELD(PrefubName, "PrefubName"),
                 HALVO_FIELD(StartTriggerID, "StartTriggerID"), HALVO_FIELD(HitTriggerID, "HitTriggerID"),
                 HALVO_FIELD(EndTriggerID, "EndTriggerID"), HALVO_FIELD(ExplosionTriggerID, "ExplosionTriggerID"),
                 HALVO_FIELD(FinishTime, "FinishTime"), HALVO_FIELD(AssetBundleName, "AssetBundleName"),
                 HALVO_FIELD(DamageRadius, "DamageRadius"), HALVO_FIELD(DamagePersent, "DamagePersent"))
};

} // namespace Game::Buffs
