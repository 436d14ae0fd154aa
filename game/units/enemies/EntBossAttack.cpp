/*
 * Picks an attack that isn't in the recent history, publishes its state and reset flag, and leaves
 * the timing to the base Wait. The history is kept twice, by age to drop the oldest and ascending
 * to skip taken indexes, so both copies must change together. It holds bare indexes, so a choice
 * on one side also blocks that index on the other.
 */
#include "game/units/enemies/EntBossAttack.h"

#include "platform/runtime/Random.h"

#include <algorithm>

namespace Game::Units::Enemies::Behaviors::Conditions {

void EntBossAttack::OnStart() {
    const Engine::Transform* target = _target.Value().Get();
    if (!target)
        return;
    // A target at the same x counts as right.
    const bool left = target->position().x < transform().position().x;
    const std::vector<AttackInfo>& infos = left ? _leftAttackInfos : _rightAttackInfos;
    if (infos.empty())
        return;
    const AttackInfo& info = infos[static_cast<std::size_t>(Choose(static_cast<int>(infos.size())))];
    _stateId.SetValue(static_cast<int>(info.AttackState));
    _needReset.SetValue(info.NeedReset);
    waitTime.SetValue(info.AttackTime.Value());
    Wait::OnStart();
}

Engine::Behaviour::TaskStatus EntBossAttack::OnUpdate() {
    return Wait::OnUpdate();
}

// Needs a count of at least 1, which OnStart's empty check ensures.
int EntBossAttack::Choose(int count) {
    // A short list keeps one entry out of the history, so the draw below never has an empty range.
    while (static_cast<int>(_lastIndexes.size()) >= count)
        Forget();
    const int free = count - static_cast<int>(_sortedLastIndexes.size());
    const int base = _needShowTutorial.Value() ? 0 : Runtime::Random::Shared().Range(0, free);
    // The base counts only the indexes not remembered.
    std::size_t k = 0;
    // Relies on ascending order: with 5 entries and 0, 1 and 3 remembered, base 0 becomes 2 and
    // base 1 becomes 4.
    while (k < _sortedLastIndexes.size() && base + static_cast<int>(k) >= _sortedLastIndexes[k])
        ++k;
    const int chosen = base + static_cast<int>(k);
    Remember(chosen);
    return chosen;
}

void EntBossAttack::Forget() {
    const int oldest = _lastIndexes.front();
    _lastIndexes.pop_front();
    _sortedLastIndexes.erase(std::find(_sortedLastIndexes.begin(), _sortedLastIndexes.end(), oldest));
}

void EntBossAttack::Remember(int index) {
    // _dontRepitCount must be 0 or more, or the first call would run Forget on an empty history.
    if (static_cast<int>(_lastIndexes.size()) > _dontRepitCount)
        Forget();
    _lastIndexes.push_back(index);
    _sortedLastIndexes.insert(std::upper_bound(_sortedLastIndexes.begin(), _sortedLastIndexes.end(), index), index);
}

} // namespace Game::Units::Enemies::Behaviors::Conditions
