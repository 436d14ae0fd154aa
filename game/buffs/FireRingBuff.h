#pragma once

#include "data/tables/BuffType.h"
#include "game/buffs/BaseLevelBuff.h"
#include "game/buffs/SolarScarabAbilityHelper.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Player {
class Player;
}

namespace Game::Buffs {

class IBuffHelper;

// A ring of fire around the hero (standard active period): at once and then every tick interval, also during the
// end animation, every enemy inside the ring takes a share of the hero's attack. Parameters: seconds, per cent of
// the hero's attack per tick, seconds between ticks (0 or less: one tick per use), cooldown. The ring's effect
// stays on from the mission's start until the first use ends, so its zone already follows the enemies around.
class FireRingBuff : public BaseLevelBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;
    // Ends the use: the ticks stop, the effect goes off and the finish callback runs.
    void EndProcess();

    HALVO_FIELDS(FireRingBuff, HALVO_FIELD(_abilityTime, "_abilityTime"), HALVO_FIELD(_damagePercent, "_damagePercent"),
                 HALVO_FIELD(_damageTick, "_damageTick"), HALVO_FIELD(_cooldownTime, "_cooldownTime"),
                 HALVO_FIELD(_startTriggerID, "_startTriggerID"), HALVO_FIELD(_endTriggerID, "_endTriggerID"),
                 HALVO_FIELD(_finishTime, "_finishTime"), HALVO_FIELD(_abilityEffect, "_abilityEffect"),
                 HALVO_FIELD(_abilityTransform, "_abilityTransform"), HALVO_FIELD(_animator, "_animator"),
                 HALVO_FIELD(_abilityHelper, "_abilityHelper"), HALVO_FIELD(_player, "_player"))

protected:
    void OnEndTrigger() override;
    void OnPeriodCutShort() override;

private:
    void InitEffect(Metagame::MetagameTablesData::PlayerHelpers::BuffType buffType, IBuffHelper& buffHelper);
    Engine::Routine Tick();
    // One burn of every enemy in the ring; false without a zone.
    bool Burn();
    void ResetTriggers();
    void StopTicks();

    float _abilityTime = 0.0f;
    float _damagePercent = 0.0f;
    float _damageTick = 0.0f;
    std::string _startTriggerID;
    std::string _endTriggerID;
    float _finishTime = 0.0f;
    Engine::ObjectRef<Engine::SceneObject> _abilityEffect;
    Engine::ObjectRef<Engine::Transform> _abilityTransform;
    Engine::ObjectRef<Engine::Animator> _animator;
    Engine::ObjectRef<SolarScarabAbilityHelper> _abilityHelper;
    Engine::ObjectRef<Player::Player> _player;
    Engine::Coroutine _ticks;
};

} // namespace Game::Buffs
