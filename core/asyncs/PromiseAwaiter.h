#pragma once

#include "core/asyncs/IAsyncAwaiter.h"
#include "core/asyncs/ITerminatePromiseListener.h"
#include "core/asyncs/PromiseSynchronizationContext.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/VoidType.h"

#include <any>
#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Halvo::Core::Asyncs {

template <class T = void> class Promise;
template <class T> class PromiseCompletionSource;

namespace Detail {

template <class T> struct PromiseState;

// The completion source behind a promise, told of every termination of the promise before anything subscribed to
// the promise's terminate event. A hook rather than a subscription, which would cost the event's lists; the source
// owns the promise and unhooks itself when it goes, so the promise refers to it weakly.
class PromiseTerminateHook {
public:
    virtual void OnPromiseTerminated() = 0;

protected:
    ~PromiseTerminateHook() = default;
};

// What a promise stores as its result: nothing (Runtime::VoidType) for the plain form.
template <class T> using PromiseValue = std::conditional_t<std::is_void_v<T>, Runtime::VoidType, T>;

// The continuations of a plain promise, in the order they registered. Most promises get just one, which is kept
// in place rather than in an allocated list.
class ContinuationList {
public:
    std::size_t size() const { return _first ? 1 + _more.size() : 0; }
    Continuation& operator[](std::size_t index) { return index == 0 ? _first : _more[index - 1]; }
    void push_back(Continuation continuation) {
        if (!_first)
            _first = std::move(continuation);
        else
            _more.push_back(std::move(continuation));
    }
    // Puts the continuations of `from` from `index` on back ahead of the ones this list holds.
    void Restore(ContinuationList& from, std::size_t index) {
        ContinuationList restored;
        for (std::size_t i = index; i < from.size(); ++i)
            restored.push_back(std::move(from[i]));
        for (std::size_t i = 0; i < size(); ++i)
            restored.push_back(std::move((*this)[i]));
        *this = std::move(restored);
    }

private:
    Continuation _first; // empty only while the list is
    std::vector<Continuation> _more;
};

// A plain promise can be awaited from several places at once, and all resume in the order they registered;
// a result promise is awaited from one place, so it keeps a single continuation.
template <class T> using ContinuationSlot = std::conditional_t<std::is_void_v<T>, ContinuationList, Continuation>;

} // namespace Detail

// The one awaiter of a promise, created with it and living in the promise's shared state: GetAwaiter() hands out
// shared pointers to it that keep the promise alive. It holds the completion data, the continuation(s), the
// terminate event and the terminate listeners (the awaiters of the waits of the routine behind the promise).
// Main thread only.
template <class T = void> class PromiseAwaiter final : public IAsyncAwaiter<T>, public ITerminatePromiseListener {
public:
    explicit PromiseAwaiter(Detail::PromiseState<T>& promise)
        : _promise(promise) {}
    PromiseAwaiter(const PromiseAwaiter&) = delete;
    PromiseAwaiter& operator=(const PromiseAwaiter&) = delete;

    // Set by every completion dispatch (a result, an error or a termination), never cleared.
    bool IsCompleted() const override { return _isCompleted; }
    // Set by termination, direct or through the cascade, never cleared.
    bool IsTerminated() const { return _isTerminated; }

    // Plain form: appends. Result form: replaces the single continuation (the earlier one never runs).
    void OnCompleted(Continuation continuation) override;
    // Rethrows the recorded error, if any; otherwise returns (result form: the result, the default value once
    // terminated). Any number of times.
    T GetResult() override;

    // The cascade's entry point: marks and notifies this promise and everything it waits on; does not complete it.
    void OnTerminatePromise() override { TerminateInternal(); }

    // Appends, duplicates allowed; held weakly. Throws std::invalid_argument for a null listener.
    void AddTerminateListener(const std::shared_ptr<ITerminatePromiseListener>& listener);
    // Removes, keeping the order of the rest, every listener that has completed or no longer exists.
    void RemoveCompleteListeners();

    // Raised on every termination of the promise, direct or through the cascade.
    Runtime::Event<>& terminate() { return _terminate; }

private:
    friend class Promise<T>;
    friend class PromiseCompletionSource<T>;
    using Value = Detail::PromiseValue<T>;

    static void SetSource(const Promise<T>& promise, Detail::PromiseTerminateHook* source) {
        promise._state->awaiter._source = source;
    }
    void CompleteWithResult(Value value);
    void CompleteWithException(std::exception_ptr error);
    void TerminateInternal();
    static void InvokeContinuationInSynchronizationContext(const std::any& state);
    void RunContinuations();

    Runtime::Event<> _terminate;
    [[no_unique_address]] Value _result{};
    std::exception_ptr _exception;
    Detail::ContinuationSlot<T> _continuation;
    Detail::PromiseState<T>& _promise; // the state this awaiter lives in
    std::vector<std::weak_ptr<ITerminatePromiseListener>> _terminateListeners;
    Detail::PromiseTerminateHook* _source = nullptr; // the completion source, while it lives
    bool _isTerminated = false;
    bool _isCompleted = false;
};

template <class T> void PromiseAwaiter<T>::OnCompleted(Continuation continuation) {
    if (!continuation)
        throw std::invalid_argument("PromiseAwaiter::OnCompleted: the continuation is empty; pass a callable");
    if constexpr (std::is_void_v<T>)
        _continuation.push_back(std::move(continuation));
    else
        _continuation = std::move(continuation);
}

template <class T> T PromiseAwaiter<T>::GetResult() {
    if (_exception)
        std::rethrow_exception(_exception);
    if constexpr (!std::is_void_v<T>)
        return _result;
}

template <class T>
void PromiseAwaiter<T>::AddTerminateListener(const std::shared_ptr<ITerminatePromiseListener>& listener) {
    if (!listener)
        throw std::invalid_argument("AddTerminateListener: the listener is null; pass the awaiter of a wait");
    _terminateListeners.push_back(listener);
}

template <class T> void PromiseAwaiter<T>::RemoveCompleteListeners() {
    for (auto index = _terminateListeners.size(); index-- > 0;) {
        auto listener = _terminateListeners[index].lock();
        if (!listener || listener->IsCompleted())
            _terminateListeners.erase(_terminateListeners.begin() + index);
    }
}

template <class T> void PromiseAwaiter<T>::CompleteWithResult(Value value) {
    if constexpr (!std::is_void_v<T>)
        _result = std::move(value);
    _isCompleted = true;
    PromiseSynchronizationContext::Current().Send(&InvokeContinuationInSynchronizationContext, std::any(this));
}

template <class T> void PromiseAwaiter<T>::CompleteWithException(std::exception_ptr error) {
    _exception = std::move(error);
    _isCompleted = true;
    PromiseSynchronizationContext::Current().Send(&InvokeContinuationInSynchronizationContext, std::any(this));
}

template <class T> void PromiseAwaiter<T>::TerminateInternal() {
    _isTerminated = true;
    if (_source)
        _source->OnPromiseTerminated();
    _terminate.Raise();
    // A listener may register more listeners here while being terminated; walk the list as it was.
    auto listeners = _terminateListeners;
    for (const auto& entry : listeners) {
        if (auto listener = entry.lock())
            listener->OnTerminatePromise();
    }
}

template <class T> void PromiseAwaiter<T>::InvokeContinuationInSynchronizationContext(const std::any& state) {
    auto* self = std::any_cast<PromiseAwaiter*>(state);
    if constexpr (std::is_void_v<T>) {
        if (!self->_promise.finish.Empty())
            self->_promise.finish.Raise(Promise<T>(self->_promise.self.lock()));
    }
    self->RunContinuations();
}

// Each registered continuation runs at most once: the slot is emptied before any of them runs, so a completion
// repeated from inside a continuation finds nothing to run again.
template <class T> void PromiseAwaiter<T>::RunContinuations() {
    if constexpr (std::is_void_v<T>) {
        if (_continuation.size() == 1) {
            auto only = std::exchange(_continuation[0], nullptr);
            only();
            return;
        }
        auto pending = std::exchange(_continuation, {});
        for (std::size_t index = 0; index < pending.size(); ++index) {
            try {
                pending[index]();
            } catch (...) {
                // The ones that have not run yet stay registered, ahead of any registered meanwhile.
                _continuation.Restore(pending, index + 1);
                throw;
            }
        }
    } else {
        auto pending = std::exchange(_continuation, nullptr);
        if (pending)
            pending();
    }
}

} // namespace Halvo::Core::Asyncs
