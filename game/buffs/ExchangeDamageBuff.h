#pragma once

#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/player/IFlipSkeletonInfo.h"
#include "game/units/ChangeHPInfo.h"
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

// For a time every hit of the hero is raised by a share (standard active period). Parameters: seconds, per cent
// (integer), cooldown. An Apply during the period restarts it and keeps one registration.
class ExchangeDamageBuff : public BaseLevelBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;

    // ChangeHP + ChangeHP x per cent / 100, rounded.
    Units::ChangeHPInfo& ChangeAttack(Units::ChangeHPInfo& changeHPInfo);
    // The effect's particles face the hero's way.
    void Flip(bool flip);

    HALVO_FIELDS(ExchangeDamageBuff, HALVO_FIELD(_exchangeTime, "_exchangeTime"),
                 HALVO_FIELD(_persentAttack, "_persentAttack"), HALVO_FIELD(_cooldownTime, "_cooldownTime"),
                 HALVO_FIELD(_startTriggerID, "_startTriggerID"), HALVO_FIELD(_endTriggerID, "_endTriggerID"),
                 HALVO_FIELD(_finishTime, "_finishTime"), HALVO_FIELD(_animator, "_animator"),
                 HALVO_FIELD(_particleSystems, "_particleSystems"))

protected:
    void OnEndTrigger() override;
    void OnPeriodCutShort() override;

private:
    void InitEffect(Engine::SceneObject& target, IBuffHelper& buffHelper);

    float _exchangeTime = 0.0f;
    std::int32_t _persentAttack = 0;
    AttackChangeRegistration _attackChanger;
    std::string _startTriggerID;
    std::string _endTriggerID;
    float _finishTime = 0.0f;
    Engine::ObjectRef<Engine::Animator> _animator;
    std::vector<Engine::ObjectRef<Engine::Render::ParticleSystem>> _particleSystems;
    Engine::ObjectRef<Player::IFlipSkeletonInfo> _flipActor;
};

} // namespace Game::Buffs
