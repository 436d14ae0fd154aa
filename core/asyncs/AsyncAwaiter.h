#pragma once

#include "core/asyncs/AsyncLayer.h"
#include "core/asyncs/AsyncState.h"
#include "core/asyncs/IAsyncAwaiter.h"
#include "core/asyncs/ITerminatePromiseListener.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/runtime/Delegate.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Halvo::Core::Asyncs::Internal {

// Whether an edition's awaiters take part in promise termination.
template <bool Terminable>
class AwaiterListener {};

template <>
class AwaiterListener<true> : public ITerminatePromiseListener {
public:
    void OnTerminatePromise() override {}
};

// One-shot awaiter of the chain planner. Completing it posts the stored continuation to the main thread; it never
// runs inline. Owned by shared pointers: the posted continuation keeps it alive until it has run.
template <class T, bool Terminable>
class BasicAsyncAwaiter : public IAsyncAwaiter<T>,
                          public AwaiterListener<Terminable>,
                          public std::enable_shared_from_this<BasicAsyncAwaiter<T, Terminable>> {
public:
    bool IsCompleted() const override { return _completed; }
    // Never rethrows.
    T GetResult() override { return _result; }
    // Replaces an earlier continuation.
    void OnCompleted(Continuation continuation) override { _continuation = std::move(continuation); }
    std::shared_ptr<BasicAsyncAwaiter> GetAwaiter() { return this->shared_from_this(); }

    // Throws std::logic_error when already completed; the first result stays.
    void Complete(T result) {
        if (_completed) throw std::logic_error("AsyncAwaiter already completed.");
        _completed = true;
        _result = std::move(result);
        if (!_continuation) return;
        // The frame thread's context: the planner completes awaiters on the main thread only.
        Engine::MainThreadContext::Main().Post(
            [self = this->weak_from_this().lock(), continuation = std::exchange(_continuation, {})] { continuation(); });
    }

private:
    bool _completed = false;
    T _result{};
    Continuation _continuation;
};

// The plain form: completes without a result, then calls Completed.
template <bool Terminable>
class BasicAsyncAwaiter<void, Terminable> : public BasicAsyncAwaiter<VoidTaskResult, Terminable> {
public:
    void Complete() {
        BasicAsyncAwaiter<VoidTaskResult, Terminable>::Complete(VoidTaskResult::Empty);
        Completed();
    }

protected:
    virtual void Completed() {}
};

// Awaits a state: its completion or its termination report resumes the awaiting code, once. While pending it
// is kept alive by its subscriptions on the state, so whoever awaits it may hold it weakly. Make it with Create.
template <bool Terminable>
class BasicAsyncStateAwaiter : public BasicAsyncAwaiter<void, Terminable> {
public:
    template <class Derived = BasicAsyncStateAwaiter>
    static std::shared_ptr<Derived> Create(std::shared_ptr<AsyncState> state) {
        auto awaiter = std::make_shared<Derived>(std::move(state));
        awaiter->Subscribe();
        return awaiter;
    }

    explicit BasicAsyncStateAwaiter(std::shared_ptr<AsyncState> state) : _state(std::move(state)) {}
    ~BasicAsyncStateAwaiter() override { Unsubscribe(); }

protected:
    void Completed() override {
        if (!_state) return;
        Unsubscribe();
        _state.reset();
    }

    std::shared_ptr<AsyncState> _state;

private:
    void Subscribe() {
        _handler = [self = this->shared_from_this()] {
            static_cast<BasicAsyncStateAwaiter&>(*self).Complete();
        };
        _state->onComplete().Subscribe(_handler);
        _state->onTerminate().Subscribe(_handler);
    }
    void Unsubscribe() {
        if (!_state || !_handler) return;
        _state->onComplete().Unsubscribe(_handler);
        _state->onTerminate().Unsubscribe(_handler);
        _handler = {};
    }

    Runtime::Delegate<void()> _handler;
};

} // namespace Halvo::Core::Asyncs::Internal
