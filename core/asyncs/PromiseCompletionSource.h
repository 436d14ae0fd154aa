#pragma once

#include "core/asyncs/Promise.h"
#include "platform/runtime/Event.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Halvo::Core::Asyncs {

// The owner side of a promise: hand out promise(), complete it with SetResult, and stop the work behind it when
// `terminate` is raised (the consumer terminated the promise, directly or through the cascade). No error
// completion. A cheap handle; copies are the same source. The source holds its promise; the promise refers back
// to the source weakly.
template <class T = void>
class PromiseCompletionSource {
public:
    using Value = Detail::PromiseValue<T>;

    // A new source with a pending promise.
    PromiseCompletionSource() : _state(std::make_shared<State>()) {}
    // No source.
    PromiseCompletionSource(std::nullptr_t) {}

    explicit operator bool() const { return _state != nullptr; }
    friend bool operator==(const PromiseCompletionSource&, const PromiseCompletionSource&) = default;

    // The consumer side. Returned by value, so `co_await source.promise()` awaits a temporary.
    Promise<T> promise() const { return Checked().promise; }

    // The promise's SetResult: nothing once the promise is terminated.
    // The promise keeps its state alive through the dispatch, even when a continuation drops this source.
    void SetResult() const
        requires std::is_void_v<T>
    {
        Checked().promise.SetResult();
    }
    void SetResult(Value value) const
        requires(!std::is_void_v<T>)
    {
        Checked().promise.SetResult(std::move(value));
    }

    // Raised each time the promise's `terminate` is raised.
    Runtime::Event<>& terminate() const { return Checked().terminate; }

    // Empties `completion` and then, if it held a source, completes it: code resumed by the completion sees the
    // variable empty.
    static void SafeCompleteAndNull(PromiseCompletionSource& completion)
        requires std::is_void_v<T>
    {
        auto source = std::exchange(completion, nullptr);
        if (source) source.SetResult();
    }
    static void SafeCompleteAndNull(PromiseCompletionSource& completion, Value result)
        requires(!std::is_void_v<T>)
    {
        auto source = std::exchange(completion, nullptr);
        if (source) source.SetResult(std::move(result));
    }

private:
    struct State final : Detail::PromiseTerminateHook {
        Runtime::Event<> terminate;
        Promise<T> promise;

        State() { PromiseAwaiter<T>::SetSource(promise, this); }
        ~State() { PromiseAwaiter<T>::SetSource(promise, nullptr); }
        State(const State&) = delete;
        State& operator=(const State&) = delete;

        void OnPromiseTerminated() override { terminate.Raise(); }
    };

    State& Checked() const {
        if (!_state) throw std::logic_error("PromiseCompletionSource: the handle holds no source; create one first");
        return *_state;
    }

    std::shared_ptr<State> _state;
};

} // namespace Halvo::Core::Asyncs
