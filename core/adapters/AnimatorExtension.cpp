/*
 * Starts waits on an animator's states. The state waits all end in one coroutine template, which
 * gets or adds the proxy on the animator, hands it a new source of the wanted kind and awaits the
 * promise that comes back. The overloads taking a name only hash it first, and SetTriggerAsync
 * chains two finish waits.
 */
#include "core/adapters/AnimatorExtension.h"

#include "core/adapters/HalvoAsyncAnimatorProxy.h"
#include "core/utils/ComponentExtension.h"

#include <memory>
#include <utility>

namespace Halvo::Core::Asyncs::AnimatorExtension {

namespace {

template <class Source> Promise<> Wait(Engine::Animator& animator, int stateHash, int layer) {
    auto* proxy = ComponentExtension::GetOrAddComponent<HalvoAsyncAnimatorProxy>(animator);
    co_await proxy->AddPromise(std::make_unique<Source>(animator, stateHash, layer));
}

} // namespace

Promise<> WaitStateAsync(Engine::Animator& animator, const std::string& stateName, int layer) {
    return WaitStateAsync(animator, Engine::Animator::StringToHash(stateName), layer);
}
Promise<> WaitStateAsync(Engine::Animator& animator, int stateHash, int layer) {
    return Wait<AnimatorWaitStatePromiseSource>(animator, stateHash, layer);
}

Promise<> WaitStateEnterAsync(Engine::Animator& animator, const std::string& stateName, int layer) {
    return WaitStateEnterAsync(animator, Engine::Animator::StringToHash(stateName), layer);
}
Promise<> WaitStateEnterAsync(Engine::Animator& animator, int stateHash, int layer) {
    return Wait<AnimatorWaitEnterStatePromiseSource>(animator, stateHash, layer);
}

Promise<> WaitStateFinishAsync(Engine::Animator& animator, const std::string& stateName, int layer) {
    return WaitStateFinishAsync(animator, Engine::Animator::StringToHash(stateName), layer);
}
Promise<> WaitStateFinishAsync(Engine::Animator& animator, int stateHash, int layer) {
    return Wait<AnimatorWaitFinishStatePromiseSource>(animator, stateHash, layer);
}

Promise<> SetTriggerAsync(Engine::Animator& animator, const std::string& triggerName, int layer) {
    // The animator may be destroyed during the first wait, so the code after it goes through this
    // reference instead of the parameter.
    Engine::ObjectRef<Engine::Animator> alive(&animator);
    // Read before the trigger is set, because this is the state that has to be left.
    auto before = animator.GetCurrentAnimatorStateInfo(layer);
    animator.SetTrigger(triggerName);
    co_await WaitStateFinishAsync(animator, before.fullPathHash, layer);
    // If the trigger leads from Idle to Open, the first wait ends once Idle is left, and this
    // reads Open, or whatever state is current when the code resumes. The second wait then ends
    // when that state is left.
    auto after = alive->GetCurrentAnimatorStateInfo(layer);
    co_await WaitStateFinishAsync(*alive, after.fullPathHash, layer);
}

} // namespace Halvo::Core::Asyncs::AnimatorExtension
