#pragma once

#include "core/asyncs/PromiseAwaiter.h"
#include "core/asyncs/PromiseCancellationToken.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Halvo::Core::Asyncs {

template <class T = void>
class PromiseMethodBuilder;

namespace Detail {
Promise<void> YieldRoutine();
} // namespace Detail

// The awaitable result of asynchronous work on the main thread: Promise<> has no result, Promise<T> carries one.
// Pending, then completed with a result, faulted with a captured error, or terminated (cancelled from outside:
// whoever awaits it resumes at once without error, with the default value for the result form, and everything
// the routine behind it waits on is terminated too). A routine returning a Promise is built by
// PromiseMethodBuilder.
//
// A cheap handle to a shared state; copies are the same promise. A moved-from handle is empty and throws
// std::logic_error when used. Main thread only.
template <class T>
class Promise {
public:
    using promise_type = PromiseMethodBuilder<T>;
    using Value = Detail::PromiseValue<T>;

    // A pending promise.
    Promise() : _state(std::make_shared<State>()) {}

    // Always the same awaiter; the pointer keeps the promise alive.
    std::shared_ptr<PromiseAwaiter<T>> GetAwaiter() const {
        const auto& state = Checked();
        return {state, &state->awaiter};
    }

    // Nothing once terminated (also when cut off). Otherwise detaches from its tokens and completes: `finish`,
    // then the registered continuation(s), before returning. Again on a completed promise: dispatches again.
    void SetResult() const
        requires std::is_void_v<T>
    {
        Complete({});
    }
    void SetResult(Value value) const
        requires(!std::is_void_v<T>)
    {
        Complete(std::move(value));
    }

    // Detaches from its tokens, records the error (replacing an earlier one) and dispatches, whatever the state.
    // Throws std::invalid_argument for an empty error.
    void SetException(std::exception_ptr error) const {
        if (!error)
            throw std::invalid_argument(
                "Promise::SetException: the error is empty; pass std::current_exception() or std::make_exception_ptr");
        auto state = Checked();
        state->awaiter.ReleaseTokens();
        state->awaiter.CompleteWithException(std::move(error));
    }

    // Detaches from its tokens, raises `terminate`, terminates every listener (the cascade), then completes
    // (result form: with the default value). A recorded error is kept. Whatever the state; repeatable.
    void Terminate() const {
        auto state = Checked();
        state->awaiter.ReleaseTokens();
        state->awaiter.TerminateInternal();
        state->awaiter.CompleteWithResult({});
    }

    void AddTerminateListener(const std::shared_ptr<ITerminatePromiseListener>& listener) const {
        Checked()->awaiter.AddTerminateListener(listener);
    }
    void RemoveCompleteListeners() const { Checked()->awaiter.RemoveCompleteListeners(); }

    // Raised on every termination, direct or through the cascade.
    Runtime::Event<>& terminate() const { return Checked()->awaiter.terminate(); }

    // Plain form: raised with the promise on every completion dispatch, before the continuations.
    Runtime::Event<Promise>& finish() const
        requires std::is_void_v<T>
    {
        const auto& state = Checked();
        auto& extras = state->awaiter.Extras();
        extras.self = state;
        return extras.finish;
    }
    void ReportFinish() const
        requires std::is_void_v<T>
    {
        auto state = Checked();
        if (auto* extras = state->awaiter.ExtrasIfMade())
            extras->finish.Raise(*this);
    }

    // Plain form: a promise that completes on a later pass of the main thread's queue, never within the call.
    static Promise Yield()
        requires std::is_void_v<T>
    {
        return Detail::YieldRoutine();
    }

    // Result form: states that the caller does not await the promise.
    void Forget() const
        requires(!std::is_void_v<T>)
    {
    }

    // Plain form: subscribes `callback` to `terminate`; returns the same promise.
    Promise& WithTerminate(const Runtime::Delegate<void()>& callback) &
        requires std::is_void_v<T>
    {
        terminate().Subscribe(callback);
        return *this;
    }
    Promise WithTerminate(const Runtime::Delegate<void()>& callback) &&
        requires std::is_void_v<T>
    {
        WithTerminate(callback);
        return std::move(*this);
    }

    // Attaches the promise to the token (no duplicate check): cancelling the token terminates it. Returns the same
    // promise. No token: the plain form returns unchanged, the result form throws std::invalid_argument.
    Promise& WithToken(const PromiseCancellationToken& token) & {
        if (!token) {
            if constexpr (std::is_void_v<T>)
                return *this;
            else
                throw std::invalid_argument("Promise<T>::WithToken: the token is empty; pass a token");
        }
        auto& extras = Checked()->awaiter.Extras();
        if (!extras.onCancel) extras.onCancel = CancelHandler(_state);
        extras.tokens.push_back(token);
        token.cancel().Subscribe(extras.onCancel);
        return *this;
    }
    // On a temporary the handle moves on, so `co_await Start().WithToken(token)` leaves nothing behind in the frame.
    Promise WithToken(const PromiseCancellationToken& token) && {
        WithToken(token);
        return std::move(*this);
    }

    friend bool operator==(const Promise&, const Promise&) = default;

private:
    using State = Detail::PromiseState<T>;
    friend class PromiseAwaiter<T>;

    explicit Promise(std::shared_ptr<State> state) : _state(std::move(state)) {}

    const std::shared_ptr<State>& Checked() const {
        if (!_state) throw std::logic_error("Promise: the handle is empty (moved from); use a handle that holds a promise");
        return _state;
    }

    void Complete(Value value) const {
        auto state = Checked(); // a continuation may drop the handle this was called through
        if (state->awaiter.IsTerminated()) return;
        state->awaiter.ReleaseTokens();
        state->awaiter.CompleteWithResult(std::move(value));
    }

    // The token handler, OnCancel: the same steps as Terminate(). Tokens hold it, and through it the promise, weakly.
    static Runtime::Delegate<void()> CancelHandler(const std::shared_ptr<State>& state) {
        return [weak = std::weak_ptr<State>(state)] {
            if (auto alive = weak.lock()) Promise(std::move(alive)).Terminate();
        };
    }

    std::shared_ptr<State> _state;
};

namespace Detail {

template <class T>
struct PromiseFinish {};

template <>
struct PromiseFinish<void> {
    Runtime::Event<Promise<void>> finish;
    // Set by whoever reaches `finish`, so that a dispatch can hand its subscribers the promise. Only then: a weak
    // reference to itself in every promise would cost every promise two more reference-count updates.
    std::weak_ptr<PromiseState<void>> self;
    std::vector<Continuation> moreContinuations; // after the awaiter's first, in the order they registered
};

// What few promises use: the terminate event, terminate listeners after the first, cancellation tokens and, for
// the plain form, the finish event and more than one continuation. Kept apart so that the shared state of a
// promise with one continuation and one wait at a time stays small (a batch of them stays in the cache).
template <class T>
struct PromiseExtras : PromiseFinish<T> {
    Runtime::Event<> terminate;
    std::vector<std::weak_ptr<ITerminatePromiseListener>> moreListeners;
    std::vector<PromiseCancellationToken> tokens; // emptied on completion and termination, not when cut off
    Runtime::Delegate<void()> onCancel;           // the one handler given to every token, so each can remove it
};

// One allocation per promise: the awaiter, which holds all of the promise's fields.
template <class T>
struct PromiseState {
    PromiseAwaiter<T> awaiter;

    // A promise that goes while still attached leaves no handler behind in long-lived tokens.
    ~PromiseState() { awaiter.ReleaseTokens(); }
};

} // namespace Detail

} // namespace Halvo::Core::Asyncs

// Routines returning a Promise need the builder; it needs the Promise above.
#include "core/asyncs/PromiseMethodBuilder.h"
