#pragma once

#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Engine {

namespace Detail {
// Completes once every state has: faulted with the first fault in order, else canceled when one was canceled.
Task<> WhenAllStates(std::vector<std::shared_ptr<StateBase>> states);

template <class T>
std::vector<std::shared_ptr<StateBase>> StatesOf(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<StateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) states.push_back(TaskAccess::StateOf(task));
    return states;
}
} // namespace Detail

// Completes once all tasks have completed: with their results in argument order when all succeeded, with the first
// fault in argument order when any faulted, else canceled when any was canceled. No tasks: completed at once.
inline Task<> WhenAll(std::vector<Task<>> tasks) { return Detail::WhenAllStates(Detail::StatesOf(tasks)); }

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await Detail::WhenAllStates(Detail::StatesOf(tasks));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) results.push_back(task.GetResult());
    co_return results;
}

// Tasks of one result type give their results as above; tasks of mixed types give a task without result.
template <class First, class... Rest>
auto WhenAll(const Task<First>& first, const Task<Rest>&... rest) {
    if constexpr ((std::is_same_v<First, Rest> && ...)) {
        return WhenAll(std::vector<Task<First>>{first, rest...});
    } else {
        return Detail::WhenAllStates({Detail::TaskAccess::StateOf(first), Detail::TaskAccess::StateOf(rest)...});
    }
}

// Completes with the first of the tasks to complete, whatever its outcome; the earliest in order when several
// already have.
template <class T>
Task<Task<T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    TaskCompletionSource<Task<T>> first;
    for (const auto& task : tasks) {
        Detail::TaskAccess::StateOf(task)->OnCompleted([first, task] { first.TrySetResult(task); });
    }
    return first.Task();
}

} // namespace Engine
