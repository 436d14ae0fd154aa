#pragma once

#include "data/models/HeroType.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Game::Buffs {

// One hero's look of the poisoned weapon: the template, from the default package, under the hero bone BoneName.
struct HeroPoisonBuffEffectSettings {
    Metagame::HeroType HeroType = Metagame::HeroType::Alesha;
    std::string EffectName;
    std::string BoneName;

    HALVO_FIELDS(HeroPoisonBuffEffectSettings, HALVO_FIELD(HeroType, "HeroType"), HALVO_FIELD(EffectName, "EffectName"),
                 HALVO_FIELD(BoneName, "BoneName"))
};

// The visuals of PoisonWeaponBuff: a settings asset found through the mission's BuffEffectsSettings.
class PoisonBuffEffectSettings : public Engine::DataAsset {
public:
    // The first entry of the mission's hero is used; none: no visuals.
    std::vector<HeroPoisonBuffEffectSettings> HeroSettings;
    std::string StartTriggerID = "Start";
    std::string EndTriggerID = "End";
    // Seconds of the end animation before the effect ends.
    float FinishTime = 1.5f;

    HALVO_FIELDS(PoisonBuffEffectSettings, HALVO_FIELD(HeroSettings, "HeroSettings"),
                 HALVO_FIELD(StartTriggerID, "StartTriggerID"), HALVO_FIELD(EndTriggerID, "EndTriggerID"),
                 HALVO_FIELD(FinishTime, "FinishTime"))
};

} // namespace Game::Buffs
