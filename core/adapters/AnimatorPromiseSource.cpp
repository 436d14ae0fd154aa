/*
 * Decides, poll by poll, whether an animator layer has entered or finished a state. Both tests
 * change what they remember: one keeps the last state seen, the other a flag that clears once the
 * waited state shows up.
 */
#include "core/adapters/AnimatorPromiseSource.h"

namespace Halvo::Core::Asyncs {

AnimatorWaitEnterStatePromiseSource::AnimatorWaitEnterStatePromiseSource(Engine::Animator& animator, int stateHash,
                                                                         int layer)
    : AnimatorLayerSource(animator, stateHash, layer), _stateInfo(CurrentState()) {}

bool AnimatorWaitEnterStatePromiseSource::IsComplete() {
    auto current = CurrentState();
    if (AreStateEquals(current, _stateInfo)) return false;
    // Changes to other states are stored too: a wait for Run that begins in Run stores Idle, and
    // so sees the later return to Run as a change.
    _stateInfo = current;
    return IsStateEqual(current);
}

bool AnimatorWaitEnterStatePromiseSource::AreStateEquals(const Engine::AnimatorStateInfo& stateInfo1,
                                                         const Engine::AnimatorStateInfo& stateInfo2) {
    return stateInfo1.fullPathHash == stateInfo2.fullPathHash || stateInfo1.shortNameHash == stateInfo2.shortNameHash;
}

bool AnimatorWaitFinishStatePromiseSource::IsComplete() {
    auto current = CurrentState();
    UpdateStateStart(current);
    // Until the waited state has been seen, another state means not started yet, rather than
    // finished.
    if (_isWaitStateStart) return false;
    return !IsStateEqual(current);
}

void AnimatorWaitFinishStatePromiseSource::UpdateStateStart(const Engine::AnimatorStateInfo& state) {
    if (IsStateEqual(state)) _isWaitStateStart = false;
}

} // namespace Halvo::Core::Asyncs
