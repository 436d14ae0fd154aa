#pragma once

#include "platform/runtime/VoidType.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

namespace Detail {

// What a task of T keeps as its result: tasks without result keep the empty value.
template <class T>
using StoredType = std::conditional_t<std::is_void_v<T>, Runtime::VoidType, T>;

// Something waiting on a task: a suspended coroutine frame, which it owns and destroys unless it resumed it, or a
// callback.
class Continuation {
public:
    explicit Continuation(std::coroutine_handle<> frame) noexcept : _frame(frame) {}
    explicit Continuation(std::function<void()> callback) : _callback(std::move(callback)) {}
    Continuation(Continuation&& other) noexcept;
    Continuation& operator=(Continuation&& other) noexcept;
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;
    ~Continuation();

    void Run();
    // Gives the frame back to its caller without destroying it.
    void Release() noexcept { _frame = {}; }

private:
    std::coroutine_handle<> _frame;
    std::function<void()> _callback;
};

// Status, error and continuations of one task; the result lives in State<T>. Thread-safe.
class StateBase {
public:
    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    TaskStatus Status() const { return _status.load(std::memory_order_acquire); }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    // The fault of a faulted task, the cancellation of a canceled one, else empty.
    std::exception_ptr Error() const { return IsCompleted() ? _error : nullptr; }
    // Throws what reading the result of a task that did not run to completion throws.
    void ThrowUnlessSucceeded() const;

    bool TrySetException(std::exception_ptr error);
    // An empty reason cancels with a new TaskCanceledException.
    bool TrySetCanceled(std::exception_ptr reason = nullptr);

    // Queues the continuation; false, leaving it untouched, when the task has already completed.
    bool TryAddContinuation(Continuation& continuation);
    // Runs the callback once the task completes; at once on the calling thread when it already has.
    void OnCompleted(std::function<void()> callback);
    // Called when nothing can complete the task any more: drops its continuations, destroying the frames waiting
    // on it, on the calling thread. It must not reach the main-thread context: it runs while Clear() holds its lock.
    // The task stays running.
    void Abandon();

protected:
    template <class Store>
    bool TryFinish(TaskStatus status, std::exception_ptr error, Store&& store);

private:
    // Completion on the frame thread runs continuations inline; elsewhere they are posted to the frame thread.
    static void Dispatch(std::vector<Continuation> ready);

    std::mutex _mutex;
    std::atomic<TaskStatus> _status = TaskStatus::Running;
    std::exception_ptr _error;
    std::vector<Continuation> _continuations;
};

template <class Store>
bool StateBase::TryFinish(TaskStatus status, std::exception_ptr error, Store&& store) {
    std::vector<Continuation> ready;
    {
        std::lock_guard lock(_mutex);
        if (IsCompleted()) return false;
        store();
        _error = std::move(error);
        _status.store(status, std::memory_order_release);
        ready.swap(_continuations);
    }
    Dispatch(std::move(ready));
    return true;
}

// How a coroutine body or a worker function ended, carried to the task's state.
template <class T>
struct Outcome {
    TaskStatus status = TaskStatus::Running;
    std::optional<StoredType<T>> value;
    std::exception_ptr error;
};

// Faulted for the exception being handled, canceled when it is an OperationCanceledException.
TaskStatus StatusOfCurrentException();

template <class T>
Outcome<T> OutcomeOfCurrentException() {
    return Outcome<T>{StatusOfCurrentException(), std::nullopt, std::current_exception()};
}

template <class T>
class State : public StateBase {
public:
    using Stored = StoredType<T>;

    bool TrySetResult(Stored value) {
        return TryFinish(TaskStatus::RanToCompletion, nullptr, [&] { _result.emplace(std::move(value)); });
    }
    void Publish(Outcome<T> outcome) {
        switch (outcome.status) {
        case TaskStatus::RanToCompletion: TrySetResult(std::move(*outcome.value)); break;
        case TaskStatus::Faulted: TrySetException(std::move(outcome.error)); break;
        case TaskStatus::Canceled: TrySetCanceled(std::move(outcome.error)); break;
        case TaskStatus::Running: break;
        }
    }
    // Only after a successful completion.
    const Stored& Result() const { return *_result; }

private:
    std::optional<Stored> _result;
};

// The producer side of a state. When the last completer goes away without completing, the state is abandoned.
template <class T>
class Completer {
public:
    explicit Completer(std::shared_ptr<State<T>> state) : _state(std::move(state)) {}
    Completer(const Completer&) = delete;
    Completer& operator=(const Completer&) = delete;
    ~Completer() { _state->Abandon(); }

    State<T>& Get() const { return *_state; }
    const std::shared_ptr<State<T>>& Shared() const { return _state; }

private:
    std::shared_ptr<State<T>> _state;
};

} // namespace Detail
} // namespace Engine
