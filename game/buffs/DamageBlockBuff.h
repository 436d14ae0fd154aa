#pragma once

#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/DamageBlockEffectSettings.h"
#include "game/units/IDamageBlocker.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Engine {
class SceneObject;
}

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Buffs {

class IBuffHelper;

// The player helper's damage block: for a time the hero's health refuses every change, damage and heals alike.
// Parameters: the block's seconds, the button's cooldown. However often it is applied, it holds at most one
// block on the hero, released when the period ends (or the ability's object is deactivated or destroyed).
class DamageBlockBuff : public BaseLevelBuff {
public:
    // Adds the ability to `target` and initialises it.
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);
    // Places the effect under the hero's ability anchor; nothing without an anchor or a record.
    void InitEffect(const DamageBlockEffectSettings* settings);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;

    HALVO_FIELDS(DamageBlockBuff, HALVO_FIELD(_blockDamageTime, "_blockDamageTime"),
                 HALVO_FIELD(_cooldownTime, "_cooldownTime"), HALVO_FIELD(_finishTime, "_finishTime"),
                 HALVO_FIELD(_animator, "_animator"))

protected:
    void OnEndTrigger() override;
    void OnPeriodEnd() override;
    void OnDisable() override;

private:
    void Block(bool block);
    void SetTrigger(const char* trigger);

    float _blockDamageTime = 0.0f;
    float _finishTime = 0.0f;
    Engine::ObjectRef<Units::IDamageBlocker> _damageBlocker;
    Engine::ObjectRef<Engine::Transform> _abilityTransform;
    Engine::ObjectRef<Engine::Animator> _animator;
    // This ability's one block is held on the hero.
    bool _blocking = false;
};

} // namespace Game::Buffs
