#pragma once

#include "data/tables/BuffType.h"
#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/ChainEffectHelper.h"
#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/units/ChangeHPInfo.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Player {
class Player;
}

namespace Game::Units {
class HealthController;
}

namespace Game::Buffs {

class IBuffHelper;

// For a time every hit of the hero shocks the unit it strikes (standard active period). When a freshly shocked
// unit finds a partner, another shocked unit near the hero, the lightning jumps between them: both take a share of
// the hit that shocked the first, the chain is drawn and both are discharged. Parameters: seconds active, per cent
// of the hit as shock damage, cooldown.
class ChainLightningBuff : public BaseLevelBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;

    // Keeps the shock damage of this hit (its share, rounded) and makes the hit shock the unit it reaches.
    Units::ChangeHPInfo& ApplyShockAttack(Units::ChangeHPInfo& changeHPInfo);
    // The struck unit's side effect: shocks it and, with a partner in reach, makes the lightning jump.
    void SetDebuff(Units::HealthController* healthController);
    // Of the units this ability shocked that still wait (alive, not `healthController`) within the radius of the
    // hero, the one nearest to the hero, a later one winning a tie; none when none qualifies.
    Units::HealthController* DebuffInRange(const Units::HealthController* healthController) const;

    HALVO_FIELDS(ChainLightningBuff, HALVO_FIELD(_abilityTime, "_abilityTime"),
                 HALVO_FIELD(_damagePercent, "_damagePercent"), HALVO_FIELD(_cooldownTime, "_cooldownTime"),
                 HALVO_FIELD(_debuffDamage, "_debuffDamage"), HALVO_FIELD(_player, "_player"),
                 HALVO_FIELD(_abilityEffect, "_abilityEffect"), HALVO_FIELD(_chainEffect, "_chainEffect"),
                 HALVO_FIELD(_animator, "_animator"), HALVO_FIELD(_shockedEnemies, "_shockedEnemies"),
                 HALVO_FIELD(_startTriggerID, "_startTriggerID"), HALVO_FIELD(_endTriggerID, "_endTriggerID"),
                 HALVO_FIELD(_finishTime, "_finishTime"), HALVO_FIELD(_abilityRadius, "_abilityRadius"))

protected:
    void OnEndTrigger() override;
    void OnPeriodCutShort() override;

private:
    void InitEffect(Engine::SceneObject& target, Metagame::MetagameTablesData::PlayerHelpers::BuffType buffType,
                    IBuffHelper& buffHelper);
    void DrawChain(const Units::HealthController& partner, const Units::HealthController& struck);

    float _abilityTime = 0.0f;
    float _damagePercent = 0.0f;
    std::int32_t _debuffDamage = 0;
    Engine::ObjectRef<Player::Player> _player;
    Engine::ObjectRef<Engine::SceneObject> _abilityEffect;
    Engine::ObjectRef<ChainEffectHelper> _chainEffect;
    Engine::ObjectRef<Engine::Animator> _animator;
    AttackChangeRegistration _attackChanger;
    // Every unit shocked so far, in order; entries are never removed.
    std::vector<Engine::ObjectRef<Units::HealthController>> _shockedEnemies;
    std::string _startTriggerID;
    std::string _endTriggerID;
    float _finishTime = 0.0f;
    float _abilityRadius = 0.0f;
};

} // namespace Game::Buffs
