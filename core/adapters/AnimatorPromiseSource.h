#pragma once

#include "core/asyncs/Promise.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/engine/ObjectRef.h"

namespace Halvo::Core::Asyncs {

// A polled animator wait: a promise and the test that completes it. HalvoAsyncAnimatorProxy runs the tests.
class AnimatorPromiseSource {
public:
    virtual ~AnimatorPromiseSource() = default;

    const Promise<>& promise() const { return _promise; }
    // Nothing once the promise was terminated.
    void Complete() const { _promise.SetResult(); }
    virtual bool IsComplete() = 0;

private:
    Promise<> _promise;
};

// A state is the waited one when its full-path or short-name hash is the waited hash.
inline bool IsWaitedState(const Engine::AnimatorStateInfo& state, int stateHash) {
    return state.fullPathHash == stateHash || state.shortNameHash == stateHash;
}

// Base of the three waits: reads the current state of one layer. A destroyed animator throws.
class AnimatorLayerSource : public AnimatorPromiseSource {
public:
    AnimatorLayerSource(Engine::Animator& animator, int stateHash, int layer)
        : _animator(&animator), _layer(layer), _stateHash(stateHash) {}

protected:
    Engine::AnimatorStateInfo CurrentState() const { return _animator->GetCurrentAnimatorStateInfo(_layer); }
    bool IsStateEqual(const Engine::AnimatorStateInfo& state) const { return IsWaitedState(state, _stateHash); }

private:
    Engine::ObjectRef<Engine::Animator> _animator;
    int _layer;
    int _stateHash;
};

// Done while the layer is in the state.
class AnimatorWaitStatePromiseSource final : public AnimatorLayerSource {
public:
    using AnimatorLayerSource::AnimatorLayerSource;
    bool IsComplete() override { return IsStateEqual(CurrentState()); }
};

// Done when the layer changes into the state: a layer already in it must leave and come back.
class AnimatorWaitEnterStatePromiseSource final : public AnimatorLayerSource {
public:
    AnimatorWaitEnterStatePromiseSource(Engine::Animator& animator, int stateHash, int layer);
    bool IsComplete() override;

    // Same state: equal full-path hashes or equal short-name hashes.
    static bool AreStateEquals(const Engine::AnimatorStateInfo& stateInfo1, const Engine::AnimatorStateInfo& stateInfo2);

private:
    Engine::AnimatorStateInfo _stateInfo;
};

// Done at the first test that sees another state after some test saw the waited one.
class AnimatorWaitFinishStatePromiseSource final : public AnimatorLayerSource {
public:
    using AnimatorLayerSource::AnimatorLayerSource;
    bool IsComplete() override;

private:
    void UpdateStateStart(const Engine::AnimatorStateInfo& state);

    bool _isWaitStateStart = true;
};

} // namespace Halvo::Core::Asyncs
