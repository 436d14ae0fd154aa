#pragma once

#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/IDamageReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Buffs {

class IBuffHelper;

// For a time the hero heals by a share of every hit it deals (standard active period). Parameters: seconds, per cent
// (integer), cooldown. The heal comes when the struck unit takes the hit: a hit it blocks or ignores heals nothing.
class VampireWeaponBuff : public BaseLevelBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;

    // Leaves the hit as it is and gives it a side effect that heals the hero by ChangeHP x per cent / 100, rounded,
    // once the struck unit takes it; a side effect the hit already had still runs, first.
    Units::ChangeHPInfo& VampireAttack(Units::ChangeHPInfo& changeHPInfo);

    HALVO_FIELDS(VampireWeaponBuff, HALVO_FIELD(_vampireTime, "_vampireTime"),
                 HALVO_FIELD(_persentVampire, "_persentVampire"), HALVO_FIELD(_cooldownTime, "_cooldownTime"),
                 HALVO_FIELD(_startTriggerID, "_startTriggerID"), HALVO_FIELD(_endTriggerID, "_endTriggerID"),
                 HALVO_FIELD(_finishTime, "_finishTime"), HALVO_FIELD(_vmAnimator, "_vmAnimator"),
                 HALVO_FIELD(_listPSHeal, "_listPSHeal"))

protected:
    void OnEndTrigger() override;
    void OnPeriodCutShort() override;

private:
    void InitEffect(Engine::SceneObject& target, IBuffHelper& buffHelper);
    void Heal(std::int32_t heal);

    float _vampireTime = 0.0f;
    std::int32_t _persentVampire = 0;
    AttackChangeRegistration _attackChanger;
    Engine::ObjectRef<Units::IDamageReceiver> _damageReceiver;
    std::string _startTriggerID;
    std::string _endTriggerID;
    float _finishTime = 0.0f;
    Engine::ObjectRef<Engine::Animator> _vmAnimator;
    std::vector<Engine::ObjectRef<Engine::Render::ParticleSystem>> _listPSHeal;
};

} // namespace Game::Buffs
