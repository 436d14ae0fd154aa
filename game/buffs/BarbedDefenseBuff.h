#pragma once

#include "game/buffs/BarbedDefenseBuffEffectSettings.h"
#include "game/buffs/BaseLevelBuff.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/ScopedSubscription.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Metagame::MetagameTablesData::PlayerHelpers {
class PlayerHelperAbilityData;
}

namespace Game::Player {
class Player;
}

namespace Game::Buffs {

class IBuffHelper;

// The player helper's barbed defence: for a time the hero runs slower and every enemy that hurts it takes a
// share of the hero's own attack back. Parameters: the seconds, the returned percent of the hero's attack, the
// percent of speed lost, the button's cooldown. A restart keeps the speed the hero had before the first use.
class BarbedDefenseBuff : public BaseLevelBuff {
public:
    static ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                              IBuffHelper& buffHelper);
    void Initialization(Engine::SceneObject& target,
                        const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& phAbilityData,
                        IBuffHelper& buffHelper);
    // Places the effect, hidden, under the hero's ability anchor; nothing without an anchor or a record.
    void InitEffect(const BarbedDefenseBuffEffectSettings* settings);

    void Apply(UI::Utils::IActivatorHelper* activatorHelper) override;

    // The hero's receive-damage listener: a change an enemy caused returns a share of the hero's attack to it.
    void DamageReturn(Engine::Vector3 pos, Engine::Vector3 dir, const Units::ChangeHPInfo& info);

    HALVO_FIELDS(BarbedDefenseBuff, HALVO_FIELD(_damageReturnTime, "_damageReturnTime"),
                 HALVO_FIELD(_damageReturnPercent, "_damageReturnPercent"),
                 HALVO_FIELD(_speedSlowDown, "_speedSlowDown"), HALVO_FIELD(_cooldownTime, "_cooldownTime"),
                 HALVO_FIELD(_finishTime, "_finishTime"), HALVO_FIELD(_startTriggerID, "_startTriggerID"),
                 HALVO_FIELD(_hitTriggerRight, "_hitTriggerRight"), HALVO_FIELD(_hitTriggerLeft, "_hitTriggerLeft"),
                 HALVO_FIELD(_endTriggerID, "_endTriggerID"), HALVO_FIELD(_animator, "_animator"))

protected:
    void OnEndTrigger() override;
    void OnPeriodEnd() override;
    void OnDisable() override;

private:
    // Stops listening and gives the hero its speed back, once per period.
    void Undo();
    void SetTrigger(const std::string& trigger);

    float _damageReturnTime = 0.0f;
    float _damageReturnPercent = 0.0f;
    float _speedSlowDown = 0.0f;
    float _finishTime = 0.0f;
    float _commonSpeed = 0.0f;
    std::string _startTriggerID;
    std::string _hitTriggerRight;
    std::string _hitTriggerLeft;
    std::string _endTriggerID;
    Engine::ObjectRef<Engine::SceneObject> _abilityEffect;
    Engine::ObjectRef<Engine::Transform> _abilityTransform;
    Engine::ObjectRef<Engine::Animator> _animator;
    Engine::ObjectRef<Game::Player::Player> _player;
    Engine::ObjectRef<Units::HealthController> _healthController;
    // DamageReturn's one registration on the hero's health during a period.
    Runtime::ScopedSubscription _damageReturnRegistration;
    // The hero is slowed and _commonSpeed is its speed from before the period.
    bool _slowed = false;
};

} // namespace Game::Buffs
