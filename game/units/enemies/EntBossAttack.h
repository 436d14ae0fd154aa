#pragma once

#include "game/units/enemies/AttackInfo.h"
#include "platform/behaviour/Shared.h"
#include "platform/behaviour/Wait.h"
#include "platform/runtime/Record.h"

#include <deque>
#include <vector>

namespace Game::Units::Enemies::Behaviors::Conditions {

// Chooses and sends the boss's next attack from the list of the side the target is on, then waits the attack's
// time. While the tutorial is shown it takes the first attack not chosen lately, otherwise one at random among
// those; the last _dontRepitCount + 1 choices are remembered, never more than one fewer than the list holds, so
// there is always one left to choose. Without a target or with an empty list it sends nothing.
class EntBossAttack : public Engine::Behaviour::Wait {
public:
    std::vector<AttackInfo> _leftAttackInfos;
    std::vector<AttackInfo> _rightAttackInfos;
    Engine::Behaviour::SharedTransform _target;
    Engine::Behaviour::SharedInt _stateId;
    Engine::Behaviour::SharedBool _needReset;
    Engine::Behaviour::SharedBool _needShowTutorial;
    int _dontRepitCount = 2;

    HALVO_FIELDS_DERIVED(EntBossAttack, Engine::Behaviour::Wait, HALVO_FIELD(_leftAttackInfos, "_leftAttackInfos"),
                         HALVO_FIELD(_rightAttackInfos, "_rightAttackInfos"), HALVO_FIELD(_target, "_target"),
                         HALVO_FIELD(_stateId, "_stateId"), HALVO_FIELD(_needReset, "_needReset"),
                         HALVO_FIELD(_needShowTutorial, "_needShowTutorial"),
                         HALVO_FIELD(_dontRepitCount, "_dontRepitCount"))

protected:
    void OnStart() override;
    Engine::Behaviour::TaskStatus OnUpdate() override;

private:
    int Choose(int count);
    void Forget();
    void Remember(int index);

    // The remembered choices, ascending and oldest first.
    std::vector<int> _sortedLastIndexes;
    std::deque<int> _lastIndexes;
};

} // namespace Game::Units::Enemies::Behaviors::Conditions
