#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The barbed defence's effect: a template placed at the hero's ability anchor, shown while the ability lasts, with
// a hit trigger for each side an enemy strikes from.
class BarbedDefenseBuffEffectSettings : public Engine::DataAsset {
public:
    std::string PrefubName;
    std::string StartTriggerID = "Start";
    std::string HitTriggerLeft = "Hit_left";
    std::string HitTriggerRight = "Hit_right";
    std::string EndTriggerID = "Finish";
    // Seconds of the end animation.
    float FinishTime = 2.0f;
    std::string AssetBundleName = "addition_default";

    HALVO_FIELDS(BarbedDefenseBuffEffectSettings, HALVO_FIELD(PrefubName, "PrefubName"),
                 HALVO_FIELD(StartTriggerID, "StartTriggerID"), HALVO_FIELD(HitTriggerLeft, "HitTriggerLeft"),
                 HALVO_FIELD(HitTriggerRight, "HitTriggerRight"), HALVO_FIELD(EndTriggerID, "EndTriggerID"),
                 HALVO_FIELD(FinishTime, "FinishTime"), HALVO_FIELD(AssetBundleName, "AssetBundleName"))
};

} // namespace Game::Buffs
