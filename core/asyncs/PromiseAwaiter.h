#pragma once

#include "core/asyncs/IAsyncAwaiter.h"
#include "core/asyncs/ITerminatePromiseListener.h"
#include "core/asyncs/PromiseCancellationToken.h"
#include "core/asyncs/PromiseSynchronizationContext.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/VoidType.h"

#include <any>
#include <exception>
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

// The parts of a promise that most promises never use, made on first use (Promise.h).
template <class T> struct PromiseExtras;

} // namespace Detail

// The one awaiter of a promise, created with it and living in the promise's shared state: GetAwaiter() hands out
// shared pointers to it that keep the promise alive. It holds the completion data, the continuation(s), the
// terminate event and the terminate listeners (the awaiters of the waits of the routine behind the promise).
// Main thread only.
template <class T = void> class PromiseAwaiter final : public IAsyncAwaiter<T>, public ITerminatePromiseListener {
public:
    PromiseAwaiter() = default;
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
    Runtime::Event<>& terminate() { return Extras().terminate; }

private:
    friend class Promise<T>;
    friend class PromiseCompletionSource<T>;
    friend struct Detail::PromiseState<T>;
    using Value = Detail::PromiseValue<T>;
    using Listener = std::weak_ptr<ITerminatePromiseListener>;

    static void SetSource(const Promise<T>& promise, Detail::PromiseTerminateHook* source) {
        promise._state->awaiter._source = source;
    }
    Detail::PromiseExtras<T>& Extras() {
        if (!_extras)
            _extras = std::make_unique<Detail::PromiseExtras<T>>();
        return *_extras;
    }
    Detail::PromiseExtras<T>* ExtrasIfMade() const { return _extras.get(); }
    bool OneListenerAtMost() const { return !_extras || _extras->moreListeners.empty(); }
    void CompleteWithResult(Value value);
    void CompleteWithException(std::exception_ptr error);
    void TerminateInternal();
    static void InvokeContinuationInSynchronizationContext(const std::any& state);
    void RunContinuations();
    // Detaches from every cancellation token.
    void ReleaseTokens();

    // Most promises get one continuation and, as routines, wait on one operation at a time: those are kept in
    // place, the rest in the extras.
    std::exception_ptr _exception;
    Continuation _continuation; // plain form: the first one; empty only while none is registered
    Listener _listener;         // the first terminate listener, while _hasListener
    std::unique_ptr<Detail::PromiseExtras<T>> _extras;
    Detail::PromiseTerminateHook* _source = nullptr; // the completion source, while it lives
    bool _hasListener = false;
    bool _isTerminated = false;
    bool _isCompleted = false;
    [[no_unique_address]] Value _result{}; // last: a small result fills the flags' padding
};

template <class T> void PromiseAwaiter<T>::OnCompleted(Continuation continuation) {
    if (!continuation)
        throw std::invalid_argument("PromiseAwaiter::OnCompleted: the continuation is empty; pass a callable");
    if constexpr (std::is_void_v<T>) {
        if (_continuation) {
            Extras().moreContinuations.push_back(std::move(continuation));
            return;
        }
    }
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
    if (!_hasListener) {
        _listener = listener;
        _hasListener = true;
    } else {
        Extras().moreListeners.push_back(listener);
    }
}

template <class T> void PromiseAwaiter<T>::RemoveCompleteListeners() {
    auto stale = [](const Listener& entry) {
        auto listener = entry.lock();
        return !listener || listener->IsCompleted();
    };
    if (!_hasListener)
        return;
    if (!OneListenerAtMost())
        std::erase_if(_extras->moreListeners, stale);
    if (!stale(_listener))
        return;
    if (OneListenerAtMost()) {
        _listener.reset();
        _hasListener = false;
        return;
    }
    auto& more = _extras->moreListeners;
    _listener = std::move(more.front());
    more.erase(more.begin());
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
    if (_extras)
        _extras->terminate.Raise();
    if (!_hasListener)
        return;
    // A listener may register more listeners here while being terminated; walk the list as it was.
    if (OneListenerAtMost()) {
        if (auto listener = Listener(_listener).lock())
            listener->OnTerminatePromise();
        return;
    }
    std::vector<Listener> listeners;
    listeners.reserve(1 + _extras->moreListeners.size());
    listeners.push_back(_listener);
    listeners.insert(listeners.end(), _extras->moreListeners.begin(), _extras->moreListeners.end());
    for (const auto& entry : listeners) {
        if (auto listener = entry.lock())
            listener->OnTerminatePromise();
    }
}

template <class T> void PromiseAwaiter<T>::InvokeContinuationInSynchronizationContext(const std::any& state) {
    auto* self = std::any_cast<PromiseAwaiter*>(state);
    if constexpr (std::is_void_v<T>) {
        if (auto* extras = self->_extras.get(); extras && !extras->finish.Empty())
            extras->finish.Raise(Promise<T>(extras->self.lock()));
    }
    self->RunContinuations();
}

// Each registered continuation runs at most once: the slot is emptied before any of them runs, so a completion
// repeated from inside a continuation finds nothing to run again.
template <class T> void PromiseAwaiter<T>::RunContinuations() {
    if constexpr (std::is_void_v<T>) {
        if (_extras && !_extras->moreContinuations.empty()) {
            std::vector<Continuation> pending;
            pending.reserve(1 + _extras->moreContinuations.size());
            pending.push_back(std::exchange(_continuation, nullptr));
            for (auto& continuation : std::exchange(_extras->moreContinuations, {}))
                pending.push_back(std::move(continuation));
            for (std::size_t index = 0; index < pending.size(); ++index) {
                try {
                    pending[index]();
                } catch (...) {
                    // The ones that have not run yet stay registered, ahead of any registered meanwhile.
                    std::vector<Continuation> registered;
                    if (_continuation)
                        registered.push_back(std::exchange(_continuation, nullptr));
                    for (auto& continuation : std::exchange(_extras->moreContinuations, {}))
                        registered.push_back(std::move(continuation));
                    for (std::size_t rest = index + 1; rest < pending.size(); ++rest)
                        OnCompleted(std::move(pending[rest]));
                    for (auto& continuation : registered)
                        OnCompleted(std::move(continuation));
                    throw;
                }
            }
            return;
        }
    }
    if (auto only = std::exchange(_continuation, nullptr))
        only();
}

template <class T> void PromiseAwaiter<T>::ReleaseTokens() {
    if (!_extras || _extras->tokens.empty())
        return;
    auto attached = std::exchange(_extras->tokens, {});
    for (const auto& token : attached)
        token.cancel().Unsubscribe(_extras->onCancel);
}

} // namespace Halvo::Core::Asyncs
