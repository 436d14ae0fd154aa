#pragma once

#include <functional>

namespace Halvo::Core::Asyncs {

// What an awaiter runs once its operation has completed (for a promise routine: the resumption of its frame).
using Continuation = std::function<void()>;

// The awaitable pattern: IAsyncAwaiter<> for operations without a result, IAsyncAwaiter<T> for ones with a result.
template <class T = void>
class IAsyncAwaiter {
public:
    virtual ~IAsyncAwaiter() = default;

    virtual bool IsCompleted() const = 0;
    // The result; rethrows the operation's recorded error, if any.
    virtual T GetResult() = 0;
    // Registers what runs when the operation completes; does not look at IsCompleted().
    virtual void OnCompleted(Continuation continuation) = 0;
};

} // namespace Halvo::Core::Asyncs
