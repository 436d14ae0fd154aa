#pragma once

#include "data/models/HeroType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Game::Buffs {

// One hero's look of the charged weapon: the template, from the record's package, under the hero bone BoneName.
struct HeroShockBuffEffectSettings {
    Metagame::HeroType HeroType = Metagame::HeroType::Alesha;
    std::string EffectName;
    std::string BoneName;

    HALVO_FIELDS(HeroShockBuffEffectSettings, HALVO_FIELD(HeroType, "HeroType"), HALVO_FIELD(EffectName, "EffectName"),
                 HALVO_FIELD(BoneName, "BoneName"))
};

// The visuals and reach of ChainLightningBuff: a settings asset found through the mission's BuffEffectsSettings.
class ChainLightningEffectSettings : public Engine::DataAsset {
public:
    std::vector<HeroShockBuffEffectSettings> HeroSettings;
    std::string StartTriggerID = "Start";
    std::string EndTriggerID = "Finish";
    float FinishTime = 0.7f;
    // How far from the hero a shocked unit can be a partner.
    float AbilityRadius = 20.0f;
    // The lightning drawn between two partners: a template with a ChainEffectHelper.
    Engine::ObjectRef<Engine::Template> ChainEffect;
    std::string AssetBundleName = "addition_default";

    HALVO_FIELDS(ChainLightningEffectSettings, HALVO_FIELD(HeroSettings, "HeroSettings"),
                 HALVO_FIELD(StartTriggerID, "StartTriggerID"), HALVO_FIELD(EndTriggerID, "EndTriggerID"),
                 HALVO_FIELD(FinishTime, "FinishTime"), HALVO_FIELD(AbilityRadius, "AbilityRadius"),
                 HALVO_FIELD(ChainEffect, "ChainEffect"), HALVO_FIELD(AssetBundleName, "AssetBundleName"))
};

} // namespace Game::Buffs
