#pragma once

#include <any>
#include <functional>

namespace Halvo::Core::Asyncs {

// A callback with one untyped state argument, the shape both synchronization contexts run.
using SendOrPostCallback = std::function<void(const std::any& state)>;

// The single dispatch point of the promise core. Forwards to the engine's main-thread context: on the frame thread
// Send runs the callback before returning and Post queues it for the next drain (a later pass of the frame loop).
class PromiseSynchronizationContext {
public:
    static PromiseSynchronizationContext& Current();

    // Runs callback(state) before returning; an exception from the callback propagates to the caller.
    void Send(const SendOrPostCallback& callback, const std::any& state);
    // Queues callback(state); it never runs inside Post.
    void Post(SendOrPostCallback callback, std::any state);

private:
    PromiseSynchronizationContext() = default;
};

} // namespace Halvo::Core::Asyncs
