#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCancellationToken.h"
#include "core/asyncs/PromiseStartKey.h"
#include "platform/engine/Component.h"

#include <exception>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Halvo::Core::Asyncs {

// Carries the runs of start functions on one scene object (added on demand, one per object). Starting a function
// terminates its previous run first; each function has one token for all its runs, and every run also takes the
// object's token, cancelled when the object is destroyed. The component holds its pending runs, so a run's
// promise lives until it finishes or is terminated. Main thread only.
class PromiseRunnerComponent final : public Engine::Component {
public:
    using CompleteCallback = std::function<void(const PromiseStart&)>;
    using FaultCallback = std::function<void(const PromiseStart&, std::exception_ptr)>;

    // One run: cancel the function's token, call it, attach the object's token, the function's token and
    // `customToken` (when given) to its promise, then await it. `completeCallback` is called with the function when
    // the run completes or is terminated. A faulted run (or a function that throws) goes to `faultCallback` when
    // given, else to the main thread's unhandled-error path; no completion callback either way.
    void Promise(const PromiseStart& promise, const PromiseCancellationToken& customToken = nullptr,
                 CompleteCallback completeCallback = {}, FaultCallback faultCallback = {});
    // A run of a function that takes arguments; the key is the function alone, whatever the arguments.
    template <class... Args>
    requires(sizeof...(Args) > 0) void Promise(const Runtime::Delegate<Asyncs::Promise<>(Args...)>& promise,
                                               std::type_identity_t<Args>... args) {
        Run(PromiseStartKey(promise), [&] { return promise(args...); }, nullptr, {}, {});
    }

    // Terminates the function's pending run, if any.
    template <class... Args> void CancelPromise(const Runtime::Delegate<Asyncs::Promise<>(Args...)>& promise) {
        CancelToken(PromiseStartKey(promise));
    }
    // Terminates every pending run of the object.
    void CancelAllPromises() { _token.Cancel(); }

    // The token of a start function, created on first use and kept for every later run.
    PromiseCancellationToken AddToken(const PromiseStartKey& key);
    void CancelToken(const PromiseStartKey& key) { AddToken(key).Cancel(); }
    // A token per component, created on first use.
    PromiseCancellationToken AddComponent(const Engine::Component& key);

protected:
    void OnDestroy() override { _token.Cancel(); }

private:
    void Run(const PromiseStartKey& key, const std::function<Asyncs::Promise<>()>& start,
             const PromiseCancellationToken& customToken, std::function<void()> onFinished,
             std::function<void(std::exception_ptr)> onFault);
    void Drop(const PromiseAwaiter<>* run);

    std::vector<std::pair<PromiseStartKey, PromiseCancellationToken>> _tokens;
    std::unordered_map<int, PromiseCancellationToken> _componentsTokens; // by instance id
    PromiseCancellationToken _token;
    std::vector<Asyncs::Promise<>> _runs;
};

} // namespace Halvo::Core::Asyncs
