#pragma once

#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/units/ChangeHPInfo.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Player {
class Player;
}

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Buffs {

class IBuffHelper;

// For a time every hit of the hero is raised by a share while the hero runs slower and cannot roll (single-wait
// period). Parameters: seconds, per cent (integer), slowing per cent, cooldown. An Apply during the period restarts
// it; the speed restored at the end is the one from before the first Apply.
class StrengthOakBuff : public BaseLevelBuff {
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
    // 1 - slowing / 100.
    float GetSlowingModifier() const { return 1.0f - _slowing / 100.0f; }

    HALVO_FIELDS(StrengthOakBuff, HALVO_FIELD(_effectTime, "_effectTime"),
                 HALVO_FIELD(_percentAttack, "_percentAttack"), HALVO_FIELD(_slowing, "_slowing"),
                 HALVO_FIELD(_cooldownTime, "_cooldownTime"), HALVO_FIELD(_abilityEffect, "_abilityEffect"),
                 HALVO_FIELD(_originSpeed, "_originSpeed"), HALVO_FIELD(_target, "_target"))

protected:
    void OnPeriodCutShort() override;

private:
    float _effectTime = 0.0f;
    std::int32_t _percentAttack = 0;
    float _slowing = 0.0f;
    Engine::ObjectRef<Engine::SceneObject> _abilityEffect;
    AttackChangeRegistration _attackChanger;
    float _originSpeed = 0.0f;
    Engine::ObjectRef<Player::Player> _target;
};

} // namespace Game::Buffs
