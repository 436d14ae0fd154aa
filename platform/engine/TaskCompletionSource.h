#pragma once

#include "platform/engine/Task.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Engine {

// The producer of a task completed by hand. Copies share one source; completing from any thread is safe (see Task
// for where continuations then run). When the last copy goes away before completing, the task can never complete and
// the coroutines waiting on it are destroyed, on the thread that dropped it: a worker should complete its source
// (SetCanceled, say) rather than drop it.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource()
        : _completer(std::make_shared<Detail::Completer<T>>(std::make_shared<Detail::State<T>>())) {}

    Engine::Task<T> Task() const { return Detail::TaskAccess::Make(_completer->Shared()); }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return State().TrySetResult(Runtime::VoidType{});
    }
    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(std::type_identity_t<U> value) const {
        return State().TrySetResult(std::move(value));
    }
    bool TrySetException(std::exception_ptr error) const {
        if (!error) throw std::invalid_argument("SetException needs an exception; pass std::current_exception()");
        return State().TrySetException(std::move(error));
    }
    bool TrySetCanceled() const { return State().TrySetCanceled(); }

    // As the Try forms; completing an already completed source is a programming error.
    void SetResult() const
        requires std::is_void_v<T>
    {
        ThrowIfCompleted(TrySetResult());
    }
    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(std::type_identity_t<U> value) const {
        ThrowIfCompleted(TrySetResult(std::move(value)));
    }
    void SetException(std::exception_ptr error) const { ThrowIfCompleted(TrySetException(std::move(error))); }
    void SetCanceled() const { ThrowIfCompleted(TrySetCanceled()); }

private:
    Detail::State<T>& State() const { return _completer->Get(); }

    static void ThrowIfCompleted(bool transitioned) {
        if (!transitioned) {
            throw std::logic_error(
                "An attempt was made to transition a task to a final state when it had already completed.");
        }
    }

    std::shared_ptr<Detail::Completer<T>> _completer;
};

} // namespace Engine
