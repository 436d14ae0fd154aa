#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The fire ring: a template with a SolarScarabAbilityHelper and its trigger zone, placed at the hero's ability
// anchor.
class FireRingBuffEffectSettings : public Engine::DataAsset {
public:
    std::string PrefubName;
    std::string StartTriggerID = "Start";
    std::string EndTriggerID = "End";
    // Seconds of the end animation; the ring burns on through it.
    float FinishTime = 1.917f;
    // Not read: the ring reaches as far as its template's trigger zone.
    float DamageRadius = 8.0f;
    std::string AssetBundleName = "addition_default";

    HALVO_FIELDS(FireRingBuffEffectSettings, HALVO_FIELD(PrefubName, "PrefubName"),
                 HALVO_FIELD(StartTriggerID, "StartTriggerID"), HALVO_FIELD(EndTriggerID, "EndTriggerID"),
                 HALVO_FIELD(FinishTime, "FinishTime"), HALVO_FIELD(DamageRadius, "DamageRadius"),
                 HALVO_FIELD(AssetBundleName, "AssetBundleName"))
};

} // namespace Game::Buffs
