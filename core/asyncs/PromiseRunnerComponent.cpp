/*
 * Funnels starts of asynchronous functions into Run, which replaces a function's earlier run with
 * a new one. Run gets the function's token from AddToken, cancels it, calls the function, ties the
 * tokens to the promise and stores that promise in _runs. The fire-and-forget await then reports
 * the end through two callbacks, which both take the promise out again with Drop before telling
 * the caller.
 */
#include "core/asyncs/PromiseRunnerComponent.h"

#include "core/asyncs/PromiseFireAndForget.h"
#include "platform/engine/ObjectRef.h"

#include <algorithm>
#include <optional>

namespace Halvo::Core::Asyncs {

void PromiseRunnerComponent::Promise(const PromiseStart& promise, const PromiseCancellationToken& customToken,
                                     CompleteCallback completeCallback, FaultCallback faultCallback) {
    std::function<void()> onFinished;
    if (completeCallback)
        onFinished = [completeCallback, promise] { completeCallback(promise); };
    std::function<void(std::exception_ptr)> onFault;
    if (faultCallback)
        onFault = [faultCallback, promise](std::exception_ptr error) { faultCallback(promise, error); };
    // The start lambda may capture by reference because Run calls it before returning; the two
    // callbacks above hold a copy of the function, as they can run much later.
    Run(
        PromiseStartKey(promise), [&] { return promise(); }, customToken, std::move(onFinished), std::move(onFault));
}

PromiseCancellationToken PromiseRunnerComponent::AddToken(const PromiseStartKey& key) {
    auto found = std::find_if(_tokens.begin(), _tokens.end(), [&](const auto& entry) { return entry.first == key; });
    if (found != _tokens.end())
        return found->second;
    // The caller gets a copy, and CancelToken cancels through such a copy, so this relies on
    // copies sharing one cancellation state.
    return _tokens.emplace_back(key, PromiseCancellationToken()).second;
}

PromiseCancellationToken PromiseRunnerComponent::AddComponent(const Engine::Component& key) {
    return _componentsTokens.try_emplace(key.GetInstanceID()).first->second;
}

void PromiseRunnerComponent::Run(const PromiseStartKey& key, const std::function<Asyncs::Promise<>()>& start,
                                 const PromiseCancellationToken& customToken, std::function<void()> onFinished,
                                 std::function<void(std::exception_ptr)> onFault) {
    auto fail = [onFault](std::exception_ptr error) {
        if (onFault)
            onFault(error);
        else
            Detail::RaiseUnhandled(error);
    };
    auto token = AddToken(key);
    // Ends the previous run of this function, callbacks included, before the new one starts.
    token.Cancel();
    std::optional<Asyncs::Promise<>> run;
    try {
        run = start();
    } catch (...) {
        // A start that throws leaves nothing in _runs, but the previous run has already been ended
        // by then.
        fail(std::current_exception());
        return;
    }
    run->WithToken(_token).WithToken(token);
    if (customToken)
        run->WithToken(customToken);
    // Stored before the await so that Drop finds the entry even if a callback runs during that
    // call.
    _runs.push_back(*run);
    const PromiseAwaiter<>* identity = run->GetAwaiter().get();
    // The component may be destroyed before the run ends; Drop is then skipped, yet the caller's
    // callback still runs.
    Engine::ObjectRef<PromiseRunnerComponent> self(this);
    Detail::AwaitFireAndForget(
        *run,
        [self, identity, onFinished = std::move(onFinished)] {
            if (auto* runner = self.Get())
                runner->Drop(identity);
            if (onFinished)
                onFinished();
        },
        [self, identity, fail](std::exception_ptr error) {
            if (auto* runner = self.Get())
                runner->Drop(identity);
            fail(error);
        });
}

void PromiseRunnerComponent::Drop(const PromiseAwaiter<>* run) {
    auto found =
        std::find_if(_runs.begin(), _runs.end(), [run](const auto& held) { return held.GetAwaiter().get() == run; });
    if (found != _runs.end())
        _runs.erase(found);
}

} // namespace Halvo::Core::Asyncs
