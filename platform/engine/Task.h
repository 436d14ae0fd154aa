#pragma once

#include "platform/engine/CancellationToken.h"
#include "platform/engine/TaskExceptions.h"
#include "platform/engine/TaskState.h"

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Engine {

// The platform's task: the eventual result of an asynchronous operation. Task<int> has a result, Task<> (that is
// Task<void>) has none. Copies are handles to one shared state. Results are copied out, so T must be copyable.
//
// A function returning Task<T> may be a coroutine: it co_awaits tasks and co_returns its result. It starts at once
// and runs on the caller's stack until its first suspension. An exception escaping the body faults the task, an
// OperationCanceledException (TaskCanceledException included) cancels it. Awaiting a completed task does not
// suspend.
//
// Where continuations run: when a task completes on the frame thread (the thread of MainThreadContext::Main()), what
// awaits it resumes inline inside the completing call; when it completes on another thread, the resumption is posted
// to the main-thread context and happens at its next drain. Awaiting code thus always runs on the frame thread.
//
// Who owns a suspended coroutine frame: the task it awaits. A task that can no longer complete (the last copy of its
// completion source is gone, its coroutine was destroyed, the queued callback of its delay was cleared) destroys the
// frames waiting on it, which in turn abandons their own tasks. Such tasks stay Running. A finished coroutine's frame
// is destroyed before anything waiting on it resumes; its result lives in the shared state.
template <class T = void>
class Task;

class YieldAwaitable;

namespace Detail {

struct TaskAccess;

Task<void> Delay(std::chrono::duration<double> duration, CancellationToken token);
void RunOnWorker(std::function<void()> job);
// Starts the worker threads now rather than inside the frame that first needs one.
void StartWorkers();
// Posts to the main-thread context (which wakes DrainUntilCompleted). Safe from any thread.
void PostToFrameThread(std::function<void()> callback);
void Forget(std::shared_ptr<StateBase> state);
bool DrainUntilCompleted(const StateBase& state, std::chrono::milliseconds timeout);

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<State<T>> state) : _state(std::move(state)) {}
    bool await_ready() const noexcept { return _state->IsCompleted(); }
    // Hands the frame to the awaited task; false resumes at once when it completed meanwhile.
    bool await_suspend(std::coroutine_handle<> frame) {
        Continuation continuation(frame);
        if (_state->TryAddContinuation(continuation)) return true;
        continuation.Release();
        return false;
    }
    T await_resume() const {
        _state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return _state->Result();
    }

private:
    std::shared_ptr<State<T>> _state;
};

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : _state(std::make_shared<State<T>>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // Reached only when the frame is destroyed before its body finished.
    ~TaskPromiseBase() {
        if (_state) _state->Abandon();
    }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _outcome = OutcomeOfCurrentException<T>(); }

    // Destroys the frame first, then completes the task, so waiting code never sees the body's locals alive.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
            TaskPromiseBase& promise = frame.promise();
            auto state = std::move(promise._state);
            auto outcome = std::move(promise._outcome);
            frame.destroy();
            state->Publish(std::move(outcome));
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

protected:
    std::shared_ptr<State<T>> _state;
    Outcome<T> _outcome;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->_outcome = Outcome<T>{TaskStatus::RanToCompletion, std::move(value), nullptr}; }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() { _outcome = Outcome<void>{TaskStatus::RanToCompletion, Runtime::VoidType{}, nullptr}; }
};

template <class T>
Outcome<T> RunCapturing(const std::function<T()>& work) {
    try {
        if constexpr (std::is_void_v<T>) {
            work();
            return Outcome<T>{TaskStatus::RanToCompletion, Runtime::VoidType{}, nullptr};
        } else {
            return Outcome<T>{TaskStatus::RanToCompletion, work(), nullptr};
        }
    } catch (...) {
        return OutcomeOfCurrentException<T>();
    }
}

} // namespace Detail

template <class T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    TaskStatus Status() const { return _state->Status(); }
    bool IsCompleted() const { return _state->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The result of a task that ran to completion. Rethrows the fault of a faulted task (the same exception object
    // every time) and throws TaskCanceledException for a canceled one; a running task throws std::logic_error.
    T GetResult() const { return Detail::TaskAwaiter<T>(_state).await_resume(); }
    // The fault of a faulted task, else empty.
    std::exception_ptr Exception() const { return IsFaulted() ? _state->Error() : nullptr; }

    Detail::TaskAwaiter<T> operator co_await() const { return Detail::TaskAwaiter<T>(_state); }

    static Task CompletedTask()
        requires std::is_void_v<T>
    {
        return FromOutcome({TaskStatus::RanToCompletion, Runtime::VoidType{}, nullptr});
    }
    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(std::type_identity_t<U> value) {
        return FromOutcome({TaskStatus::RanToCompletion, std::move(value), nullptr});
    }
    static Task FromException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("Task::FromException needs an exception; pass std::current_exception()");
        return FromOutcome({TaskStatus::Faulted, std::nullopt, std::move(error)});
    }
    static Task FromCanceled() { return FromOutcome({TaskStatus::Canceled, std::nullopt, nullptr}); }

    // Completes on the frame thread once RealClock::Now() has advanced by the duration. The clock is read at each
    // drain of the main-thread context, the first one after this call included, so Delay(0) completes at the next
    // drain. Cancelling the token cancels the task at once.
    static Task Delay(int milliseconds, CancellationToken token = {})
        requires std::is_void_v<T>
    {
        return Detail::Delay(std::chrono::milliseconds(milliseconds), std::move(token));
    }
    static Task Delay(std::chrono::duration<double> duration, CancellationToken token = {})
        requires std::is_void_v<T>
    {
        return Detail::Delay(duration, std::move(token));
    }
    // Awaiting it resumes at the next drain of the main-thread context: one pass later.
    static YieldAwaitable Yield()
        requires std::is_void_v<T>;

    // Runs the function on a worker thread. Its result (or exception) is posted to the main-thread context, so the
    // task completes on the frame thread and awaiting code continues there.
    static Task Run(std::function<T()> work) {
        if (!work) throw std::invalid_argument("Task::Run needs a function to run");
        auto completer = std::make_shared<Detail::Completer<T>>(std::make_shared<Detail::State<T>>());
        Task task(completer->Shared());
        Detail::RunOnWorker([completer = std::move(completer), work = std::move(work)]() mutable {
            // Built as a std::function so that moving it leaves nothing behind on the worker: no copy of the result
            // may outlive the hand-over, or the frame thread could see it still alive after completion.
            std::function<void()> post = [completer = std::move(completer),
                                          outcome = Detail::RunCapturing(work)]() mutable {
                completer->Get().Publish(std::move(outcome));
            };
            Detail::PostToFrameThread(std::move(post));
        });
        return task;
    }

private:
    friend struct Detail::TaskAccess;
    explicit Task(std::shared_ptr<Detail::State<T>> state) : _state(std::move(state)) {}

    static Task FromOutcome(Detail::Outcome<T> outcome) {
        auto state = std::make_shared<Detail::State<T>>();
        state->Publish(std::move(outcome));
        return Task(std::move(state));
    }

    std::shared_ptr<Detail::State<T>> _state;
};

// What Task<>::Yield() returns.
class YieldAwaitable {
public:
    bool await_ready() const noexcept { return false; }
    // The posted callback owns the frame: clearing the main-thread context destroys it.
    void await_suspend(std::coroutine_handle<> frame) const;
    void await_resume() const noexcept {}
};

template <class T>
YieldAwaitable Task<T>::Yield()
    requires std::is_void_v<T>
{
    return {};
}

namespace Detail {

struct TaskAccess {
    template <class T>
    static Task<T> Make(std::shared_ptr<State<T>> state) {
        return Task<T>(std::move(state));
    }
    template <class T>
    static const std::shared_ptr<State<T>>& StateOf(const Task<T>& task) {
        return task._state;
    }
};

template <class T>
Task<T> TaskPromiseBase<T>::get_return_object() {
    return TaskAccess::Make(_state);
}

} // namespace Detail

// Fire and forget: nothing happens on success or cancellation; a fault is logged by a callback posted to the
// main-thread context, so it appears at a later drain.
template <class T>
void Forget(const Task<T>& task) {
    Detail::Forget(Detail::TaskAccess::StateOf(task));
}

// Drains the main-thread context until the task completes; while nothing is queued it blocks (without sleeping)
// until a worker of Task::Run or a completion on another thread posts. For tests and shutdown on the frame thread.
// False when the timeout passed first.
template <class T>
bool DrainUntilCompleted(const Task<T>& task, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    return Detail::DrainUntilCompleted(*Detail::TaskAccess::StateOf(task), timeout);
}

} // namespace Engine
