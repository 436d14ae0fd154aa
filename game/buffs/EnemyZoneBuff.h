#pragma once

#include "game/buffs/BaseLevelBuff.h"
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

    // The zone's effect: the template `effectName` of the package `assetBundleName` at the hero's anchor, with the
    // zone component Zone on it; nothing without an anchor, the template or the zone.
    template <class Zone>
    void InitZone(const std::string& assetBundleName, const std::string& effectName, const std::string& startTriggerID,
                  const std::string& endTriggerID) {
        _startTriggerID = startTriggerID;
        _endTriggerID = endTriggerID;
        if (Engine::SceneObject* effect = PlaceEffect(assetBundleName, effectName))
            _abilityHelper = effect->GetComponent<Zone>();
    }
    // The hero's anchor; false when the target is no hero.
    bool FindAnchor(const Engine::SceneObject& target);

    void OnEndTrigger() override;
    void OnPeriodEnd() override;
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
