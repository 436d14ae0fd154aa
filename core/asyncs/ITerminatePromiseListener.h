#pragma once

namespace Halvo::Core::Asyncs {

// Something a promise can pass termination on to: the awaiters of the waits a promise routine is suspended on.
// Terminating a promise calls OnTerminatePromise() on each listener registered with it, so termination walks
// down the chain of waits. Listeners are held weakly: whatever completes a listener keeps it alive.
class ITerminatePromiseListener {
public:
    virtual ~ITerminatePromiseListener() = default;

    // True once the listener's own work has completed; completed listeners are pruned at the next wait.
    virtual bool IsCompleted() const = 0;
    // The promise this listener is registered with was terminated.
    virtual void OnTerminatePromise() = 0;
};

} // namespace Halvo::Core::Asyncs
