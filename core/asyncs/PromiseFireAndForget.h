#pragma once

#include "core/asyncs/Promise.h"

#include <exception>
#include <memory>
#include <utility>

namespace Halvo::Core::Asyncs::Detail {

// The main thread's unhandled-error path: the error is rethrown from a callback posted to the main-thread
// context, whose drain on a later pass logs it.
void RaiseUnhandled(std::exception_ptr error);

// A fire-and-forget await: no routine and no termination cascade. `onDone()` runs once the promise has completed or
// was terminated, `onFault(error)` once it faulted; at once when it already has. Holds the promise only weakly.
template <class T, class Done, class Fault>
void AwaitFireAndForget(const Promise<T>& promise, Done onDone, Fault onFault) {
    auto finish = [onDone = std::move(onDone), onFault = std::move(onFault)](PromiseAwaiter<T>& awaiter) {
        std::exception_ptr error;
        try {
            awaiter.GetResult();
        } catch (...) {
            error = std::current_exception();
        }
        if (error)
            onFault(error);
        else
            onDone();
    };
    auto awaiter = promise.GetAwaiter();
    if (awaiter->IsCompleted()) {
        finish(*awaiter);
        return;
    }
    // The completing call holds the promise, so the weak handle is alive whenever this runs.
    awaiter->OnCompleted([weak = std::weak_ptr<PromiseAwaiter<T>>(awaiter), finish = std::move(finish)] {
        if (auto alive = weak.lock())
            finish(*alive);
    });
}

} // namespace Halvo::Core::Asyncs::Detail
