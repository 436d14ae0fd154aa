#pragma once

#include "data/tables/BuffType.h"
#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/units/ChangeHPInfo.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Units {
class HealthController;
}

namespace Game::Buffs {

class IBuffHelper;

// For a time every hit of the hero poisons the unit it strikes (standard active period): the unit's PoisonDebuff
// then takes a share of that hit once a second. Parameters: seconds active, per cent of the hit per tick
// (integer), seconds of poison, cooldown.
class PoisonWeaponBuff : public BaseLevelBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;

    // Keeps the tick of this hit (its share, rounded) and makes the hit poison the unit it reaches; the hit's own
    // damage is unchanged.
    Units::ChangeHPInfo& ApplyHeavyAttack(Units::ChangeHPInfo& changeHPInfo);
    // The struck unit's side effect: starts or refreshes its poison.
    void SetDebuff(Units::HealthController& healthController);

    HALVO_FIELDS(PoisonWeaponBuff, HALVO_FIELD(_poisonBuffTime, "_poisonBuffTime"),
                 HALVO_FIELD(_persentDamage, "_persentDamage"), HALVO_FIELD(_debuffTime, "_debuffTime"),
                 HALVO_FIELD(_cooldownTime, "_cooldownTime"), HALVO_FIELD(_debuffDamage, "_debuffDamage"),
                 HALVO_FIELD(_startTriggerID, "_startTriggerID"), HALVO_FIELD(_endTriggerID, "_endTriggerID"),
                 HALVO_FIELD(_finishTime, "_finishTime"), HALVO_FIELD(_animator, "_animator"))

protected:
    void OnEndTrigger() override;
    void OnPeriodCutShort() override;

private:
    void InitEffect(Engine::SceneObject& target, Metagame::MetagameTablesData::PlayerHelpers::BuffType buffType,
                    IBuffHelper& buffHelper);

    float _poisonBuffTime = 0.0f;
    std::int32_t _persentDamage = 0;
    float _debuffTime = 0.0f;
    std::int32_t _debuffDamage = 0;
    AttackChangeRegistration _attackChanger;
    std::string _startTriggerID;
    std::string _endTriggerID;
    float _finishTime = 0.0f;
    Engine::ObjectRef<Engine::Animator> _animator;
};

} // namespace Game::Buffs
