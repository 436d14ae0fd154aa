#pragma once

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/IEnemyZone.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Game::Buffs {

// Base of the abilities that switch on a trigger zone around the hero for a time (single-wait period) and act on
// the enemies in it: DrumOfTerrorBuff and StoneLookBuff. The zone is the effect template, placed at the hero's
// ability anchor and kept inactive between uses; at the end of a use the zone is cleared and switched off.
class EnemyZoneBuff : public BaseLevelBuff {
public:
    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;

    HALVO_FIELDS(EnemyZoneBuff, HALVO_FIELD(_cooldownTime, "_cooldownTime"), HALVO_FIELD(_animator, "_animator"),
                 HALVO_FIELD(_startTriggerID, "_startTriggerID"), HALVO_FIELD(_endTriggerID, "_endTriggerID"),
                 HALVO_FIELD(_abilityTransform, "_abilityTransform"))

protected:
    // What a use lasts.
    virtual float ActiveTime() const = 0;

    // What the zone abilities' Initialization does: reads the use's seconds into `activeTime` and the cooldown;
    // for a hero, places the template of the record Settings found for the row's type at the hero's anchor, with
    // its zone Zone on it. Without an anchor, a record, the template or the zone the ability affects nobody.
    template <class Settings, class Zone>
    void InitializeZone(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper, float& activeTime) {
        const BuffParameters parameters(phAbilityData.Params(), 2);
        activeTime = parameters.GetFloat(0);
        _cooldownTime = parameters.GetFloat(1);
        if (FindAnchor(target))
            InitEffect<Settings, Zone>(phAbilityData.GetBuffType(), buffHelper);
    }
    template <class Settings, class Zone>
    void InitEffect(Metagame::MetagameTablesData::PlayerHelpers::BuffType buffType, IBuffHelper& buffHelper) {
        const auto* settings = BuffEffectLoader::FindSettings<Settings>(buffHelper, buffType);
        if (!settings)
            return;
        _startTriggerID = settings->StartTriggerID;
        _endTriggerID = settings->EndTriggerID;
        if (Engine::SceneObject* effect = PlaceEffect(settings->AssetBundleName, settings->ScreenEffectName))
            _abilityHelper = effect->GetComponent<Zone>();
    }
    // The hero's anchor; false when the target is no hero.
    bool FindAnchor(const Engine::SceneObject& target);

    void OnEndTrigger() override;
    void OnPeriodCutShort() override;

    Engine::ObjectRef<Engine::Animator> _animator;
    std::string _startTriggerID;
    std::string _endTriggerID;
    Engine::ObjectRef<IEnemyZone> _abilityHelper;
    Engine::ObjectRef<Engine::Transform> _abilityTransform;

private:
    Engine::SceneObject* PlaceEffect(const std::string& assetBundleName, const std::string& effectName);
    void SwitchZone(bool active);
};

} // namespace Game::Buffs
