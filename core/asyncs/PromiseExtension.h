#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCancellationToken.h"
#include "core/asyncs/PromiseFireAndForget.h"
#include "core/asyncs/PromiseRunnerComponent.h"
#include "core/asyncs/PromiseStartKey.h"
#include "platform/engine/SceneObject.h"

#include <type_traits>
#include <vector>

// Runs of start functions tied to scene objects, their combinations, and helpers on single promises. Every call on
// an owner adds its runner component when the object has none. Main thread only.
namespace Halvo::Core::Asyncs::PromiseExtension {

// Starts a run on the owner, terminating the pending run of the same start function first (whatever the
// arguments). Runs are terminated when the owner is destroyed.
void Promise(Engine::SceneObject& owner, const PromiseStart& promise);
template <class... Args>
requires(sizeof...(Args) > 0) void Promise(Engine::SceneObject& owner,
                                           const Runtime::Delegate<Asyncs::Promise<>(Args...)>& promise,
                                           std::type_identity_t<Args>... args) {
    owner.GetOrAddComponent<PromiseRunnerComponent>()->Promise(promise, args...);
}
// Terminates the pending run of that start function on the owner.
template <class... Args>
void CancelPromise(Engine::SceneObject& owner, const Runtime::Delegate<Asyncs::Promise<>(Args...)>& promise) {
    owner.GetOrAddComponent<PromiseRunnerComponent>()->CancelPromise(promise);
}
// Terminates every pending run on the owner.
void CancelAllPromises(Engine::SceneObject& owner);

// A component-keyed run on the component's object: no restart; its error reaches the caller when the start
// function throws.
void Promise(Engine::Component& component, const PromiseStart& promise);
void CancelPromise(Engine::Component& component, const PromiseStart& promise);
void CancelAllPromises(Engine::Component& component);

// Completes once every listed run has finished (completed or terminated), at once for an empty list; faults with
// the error of the first run that faults.
Asyncs::Promise<> PromiseAll(Engine::SceneObject& owner, const std::vector<PromiseStart>& promises);
// Complete with the start function whose run finishes first; the second form then terminates the other runs.
// Throw std::invalid_argument for an empty list, where nothing could ever win.
Asyncs::Promise<PromiseStart> PromiseAny(Engine::SceneObject& owner, const std::vector<PromiseStart>& promises);
Asyncs::Promise<PromiseStart> PromiseAnyWithCancelOthers(Engine::SceneObject& owner,
                                                         const std::vector<PromiseStart>& promises);

// Fire and forget: nothing on success or termination; a fault goes to the main thread's unhandled-error path.
template <class T> void Forget(const Asyncs::Promise<T>& promise) {
    Detail::AwaitFireAndForget(
        promise, [] {}, &Detail::RaiseUnhandled);
}

// Attaches a new token, handed out through `token`, and returns the same promise.
template <class T> Asyncs::Promise<T>& WithToken(Asyncs::Promise<T>& promise, PromiseCancellationToken& token) {
    token = PromiseCancellationToken();
    return promise.WithToken(token);
}

} // namespace Halvo::Core::Asyncs::PromiseExtension
