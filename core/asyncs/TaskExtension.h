#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "core/asyncs/PromiseFireAndForget.h"
#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Conversions between promises and the platform's tasks. Each is a one-way observer: the target follows the
// source's completion, and cancelling or terminating the target leaves the source running. A failed source fails
// its target with the same error. Main thread only.
namespace Halvo::Core::Asyncs::TaskExtension {

namespace Detail {

template <class T>
void FaultUnlessTerminated(const Promise<T>& promise, std::exception_ptr error) {
    if (!promise.GetAwaiter()->IsTerminated()) promise.SetException(std::move(error));
}

// A fire-and-forget task routine: the awaited task owns its frame, so a task that can never finish takes it along.
template <class T>
Engine::Task<> AwaitIntoPromise(Engine::Task<T> task, PromiseCompletionSource<T> completion) {
    std::exception_ptr error;
    std::optional<Engine::Detail::StoredType<T>> result;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            result.emplace();
        } else {
            result.emplace(co_await task);
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Code resumed by the completion runs inside it; its failure is not the task's.
    try {
        if (error)
            FaultUnlessTerminated(completion.promise(), error);
        else if constexpr (std::is_void_v<T>)
            completion.SetResult();
        else
            completion.SetResult(std::move(*result));
    } catch (...) {
        Asyncs::Detail::RaiseUnhandled(std::current_exception());
    }
}

} // namespace Detail

// Completes `completion` when the promise completes or is terminated (a terminated result promise gives the
// type's default value), faults it with the promise's error; at once when the promise already finished.
template <class T>
void PromiseToTask(const Promise<T>& promise, Engine::TaskCompletionSource<T> completion) {
    auto finish = [completion](PromiseAwaiter<T>& awaiter) {
        std::exception_ptr error;
        std::optional<Engine::Detail::StoredType<T>> result;
        try {
            if constexpr (std::is_void_v<T>) {
                awaiter.GetResult();
                result.emplace();
            } else {
                result.emplace(awaiter.GetResult());
            }
        } catch (...) {
            error = std::current_exception();
        }
        if (error)
            completion.TrySetException(error);
        else if constexpr (std::is_void_v<T>)
            completion.TrySetResult();
        else
            completion.TrySetResult(std::move(*result));
    };
    auto awaiter = promise.GetAwaiter();
    if (awaiter->IsCompleted()) {
        finish(*awaiter);
        return;
    }
    // Weak: the completing call holds the promise, and a promise that never completes keeps nothing alive here.
    awaiter->OnCompleted([weak = std::weak_ptr<PromiseAwaiter<T>>(awaiter), finish = std::move(finish)] {
        if (auto alive = weak.lock()) finish(*alive);
    });
}

template <class T>
Engine::Task<T> ToTask(const Promise<T>& promise) {
    Engine::TaskCompletionSource<T> completion;
    PromiseToTask(promise, completion);
    return completion.Task();
}

// Completes the source's promise when the task succeeds, faults it when the task fails or is cancelled (with
// TaskCanceledException); a terminated promise ignores both.
template <class T>
void TaskToPromise(Engine::Task<T> task, PromiseCompletionSource<T> completion) {
    Detail::AwaitIntoPromise(std::move(task), std::move(completion));
}

template <class T>
Promise<T> ToPromise(Engine::Task<T> task) {
    PromiseCompletionSource<T> completion;
    TaskToPromise(std::move(task), completion);
    return completion.promise();
}

} // namespace Halvo::Core::Asyncs::TaskExtension

namespace Halvo::Core::TaskExtension {

namespace Detail {
template <class T>
Engine::Task<> ForgetRoutine(Engine::Task<T> task) {
    try {
        co_await task;
    } catch (...) {
        Asyncs::Detail::RaiseUnhandled(std::current_exception());
    }
}
} // namespace Detail

// Fire and forget: nothing on success; a failure or a cancellation goes to the main thread's unhandled-error path.
template <class T>
void Forget(Engine::Task<T> task) {
    Detail::ForgetRoutine(std::move(task));
}

} // namespace Halvo::Core::TaskExtension
