#pragma once

#include "core/asyncs/Promise.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Signal.h"

#include <memory>

namespace Halvo::Core::Asyncs {

// A promise that completes when an engine operation (a scene load) reports completion; at once for one already
// done. While pending, the operation's completion list holds the source, so the source may be dropped right after
// taking its promise. Terminating the promise cuts it off; the later completion is then ignored. Main thread only.
class AsyncOperationCompletionSource {
public:
    // Throws std::invalid_argument for an absent operation.
    explicit AsyncOperationCompletionSource(const Engine::AsyncOperationHandle& operation);

    Promise<> promise() const { return _state->promise; }

private:
    struct State {
        Promise<> promise;
        Engine::Subscription subscription;
    };

    static void AsyncOperationOnCompleted(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
};

} // namespace Halvo::Core::Asyncs
