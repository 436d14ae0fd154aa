#pragma once

#include "core/asyncs/IAsyncAwaiter.h"
#include "core/asyncs/ITerminatePromiseListener.h"
#include "core/asyncs/Promise.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Halvo::Core::Asyncs {

// An awaiter a promise routine can wait on: completion notification, result, and termination.
template <class A>
concept TerminableAwaiter = std::derived_from<A, ITerminatePromiseListener> && requires(A& awaiter, Continuation next) {
    { awaiter.IsCompleted() } -> std::convertible_to<bool>;
    awaiter.OnCompleted(std::move(next));
    awaiter.GetResult();
};

namespace Detail {
template <class P>
inline constexpr bool IsSharedTerminableAwaiter = false;
template <class A>
inline constexpr bool IsSharedTerminableAwaiter<std::shared_ptr<A>> = TerminableAwaiter<A>;
} // namespace Detail

// What a promise routine may co_await: something whose GetAwaiter() returns a shared TerminableAwaiter
// (promises, chain states, tweens).
template <class X>
concept PromiseAwaitable = requires(X& operand) { operand.GetAwaiter(); } &&
                           Detail::IsSharedTerminableAwaiter<std::remove_cvref_t<decltype(std::declval<X&>().GetAwaiter())>>;

namespace Detail {

// A counted owner of a routine's frame. The continuation registered at each wait holds one, so a frame lives
// while the operation it waits on can still resume it; the last owner to go destroys the frame.
class FrameOwner {
public:
    FrameOwner(std::coroutine_handle<> frame, int& owners) : _frame(frame), _owners(&owners) { ++*_owners; }
    FrameOwner(const FrameOwner& other) : _frame(other._frame), _owners(other._owners) { ++*_owners; }
    FrameOwner& operator=(const FrameOwner&) = delete;
    ~FrameOwner() {
        if (--*_owners == 0) _frame.destroy();
    }

    void Resume() const {
        if (!_frame.done()) _frame.resume();
    }

private:
    std::coroutine_handle<> _frame;
    int* _owners;
};

// The co_await of a routine on one wait.
template <class A>
class PromiseWait {
public:
    explicit PromiseWait(std::shared_ptr<A> awaiter) : _held(std::move(awaiter)), _awaiter(_held) {}

    bool await_ready() const { return _held->IsCompleted(); }

    template <class Builder>
    void await_suspend(std::coroutine_handle<Builder> frame) {
        // While suspended the frame refers to the wait only weakly: the wait owns the frame, not the reverse.
        std::shared_ptr<A> awaiter = std::move(_held);
        frame.promise().AwaitOnCompleted(awaiter, frame);
        // If `awaiter` was the wait's last owner, nothing can resume the frame any more: dropping it destroys the
        // frame, this object included, so nothing here may be touched after this point.
    }

    decltype(auto) await_resume() {
        std::shared_ptr<A> awaiter = _held ? _held : _awaiter.lock();
        if (!awaiter) throw std::logic_error("PromiseWait: resumed after the awaited operation was destroyed");
        return awaiter->GetResult();
    }

private:
    std::shared_ptr<A> _held;
    std::weak_ptr<A> _awaiter;
};

// The part both builder forms share.
template <class T>
class PromiseMethodBuilderBase {
public:
    // The routine's promise; its caller receives it.
    const Promise<T>& Task() const { return _task; }

    Promise<T> get_return_object() const { return _task; }

    // Eager start: the body runs on the caller's stack until its first pending wait or its end.
    std::suspend_never initial_suspend() const noexcept { return {}; }

    // A frame nobody owns (it never suspended) goes at once; otherwise the last owner destroys it.
    auto final_suspend() const noexcept {
        struct Final {
            bool unowned;
            bool await_ready() const noexcept { return unowned; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        return Final{_owners == 0};
    }

    void unhandled_exception() {
        if (_completionFailed) throw; // see CompleteTask
        CompleteTask([this, error = std::current_exception()] { SetException(error); });
    }

    // Records the error on the routine's promise and dispatches, whatever its state.
    void SetException(std::exception_ptr error) const { _task.SetException(std::move(error)); }

    // The suspension step: prune the finished waits from the routine's listeners, list this wait's awaiter, and
    // register the resumption of the frame.
    template <TerminableAwaiter A>
    void AwaitOnCompleted(const std::shared_ptr<A>& awaiter, std::coroutine_handle<> frame) {
        _task.RemoveCompleteListeners();
        _task.AddTerminateListener(awaiter);
        awaiter->OnCompleted([owner = FrameOwner(frame, _owners)] { owner.Resume(); });
    }

    template <class Operand>
    auto await_transform(Operand&& operand) {
        using Awaitable = std::remove_cvref_t<Operand>;
        static_assert(PromiseAwaitable<Awaitable>,
                      "a routine returning a Promise can co_await only awaitables whose GetAwaiter() returns a "
                      "std::shared_ptr to an ITerminatePromiseListener awaiter (promises, chain states, tweens); "
                      "convert a platform task with TaskExtension::ToPromise first");
        if constexpr (PromiseAwaitable<Awaitable>) {
            if constexpr (std::is_rvalue_reference_v<Operand&&>) {
                // Take the temporary's handle, so that it does not hold the wait in the frame while suspended.
                Awaitable taken = std::move(operand);
                return PromiseWait(taken.GetAwaiter());
            } else {
                return PromiseWait(operand.GetAwaiter());
            }
        }
    }

protected:
    // Completes the routine's promise. A callback failing in that dispatch goes on to whoever resumed the routine,
    // like any completion failure; the frame then ends at its final point and its owner frees it. (During the
    // eager start nothing can fail here: nobody holds the promise yet, so nobody has subscribed to it.)
    template <class Complete>
    void CompleteTask(Complete&& complete) {
        try {
            complete();
        } catch (...) {
            _completionFailed = true;
            throw;
        }
    }

private:
    Promise<T> _task;
    int _owners = 0;
    bool _completionFailed = false;
};

} // namespace Detail

// The coroutine promise type of routines returning Promise<T> (Promise<> for none). Eager start; at every
// suspension the awaited operation's awaiter becomes a terminate listener of the routine's promise (the
// termination cascade); the body's result and errors go to that promise.
//
// Frame lifetime: a suspended frame is owned by the continuation it registered with the operation it waits on,
// and by nothing else. It lives while that operation can still resume it and is destroyed when the operation
// consumes or drops the continuation, so a frame cut off by termination goes once nothing refers to the promise
// it waits on. The frame holds its own promise, so a routine nobody awaits still runs to its end.
// A local (parameters count: they live in the frame) that keeps the awaited promise or its source across the wait
// makes a cycle with that continuation, which a cut-off wait never breaks: await temporaries, or std::move the
// handle into the co_await.
template <class T>
class PromiseMethodBuilder : public Detail::PromiseMethodBuilderBase<T> {
public:
    // The promise's SetResult: nothing if the promise was terminated meanwhile.
    void SetResult(Detail::PromiseValue<T> value) const { this->Task().SetResult(std::move(value)); }
    void return_value(T value) {
        this->CompleteTask([&] { SetResult(std::move(value)); });
    }
};

template <>
class PromiseMethodBuilder<void> : public Detail::PromiseMethodBuilderBase<void> {
public:
    void SetResult() const { Task().SetResult(); }
    void return_void() {
        CompleteTask([this] { SetResult(); });
    }
};

} // namespace Halvo::Core::Asyncs
