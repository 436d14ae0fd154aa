#pragma once

#include "core/asyncs/Promise.h"
#include "platform/engine/AsyncOperation.h"

#include <functional>
#include <type_traits>
#include <utility>

// Engine operations (scene and content loads) as promises. Main thread only.
namespace Halvo::Core::Asyncs::PromiseCoroutinesExtension {

// Completes when the operation reports completion; already completed for an absent operation. Terminating the
// promise does not stop the operation.
Promise<> ToPromise(Engine::AsyncOperationHandle asyncOperation);

// Polls the operation once per pass of the main thread's queue until it is done, calling `progress` with `args`
// and the operation's progress after every wait. Done at the start (or absent): completed at once, no report.
template <class TArgs>
Promise<> ToPromise(Engine::AsyncOperationHandle asyncOperation, TArgs args,
                    std::function<void(std::type_identity_t<TArgs>, float)> progress) {
    while (asyncOperation && !asyncOperation->isDone()) {
        co_await Promise<>::Yield();
        if (progress) progress(args, asyncOperation->progress());
    }
}

} // namespace Halvo::Core::Asyncs::PromiseCoroutinesExtension
