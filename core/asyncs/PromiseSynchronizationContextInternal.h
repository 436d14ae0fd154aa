#pragma once

#include "core/asyncs/PromiseSynchronizationContext.h"

#include <any>
#include <deque>
#include <latch>
#include <memory>
#include <mutex>

namespace Halvo::Core::Asyncs {

// One queued callback of the internal context; sets its signal, if it has one, once the callback has run.
struct WorkRequest {
    SendOrPostCallback _delegateCallback;
    std::any _delegateState;
    std::shared_ptr<std::latch> _waitHandle;

    void Invoke() const;
};

// A self-contained main-thread work queue, drained once per frame by Update(). The promise core does not use it.
// Post and the whole of Update hold one re-entrant lock, so a callback run by Update may post again; what it posts
// runs on the next Update.
class PromiseSynchronizationContextInternal {
public:
    static PromiseSynchronizationContextInternal& Current();

    // Runs callback(state) at once.
    void Send(const SendOrPostCallback& callback, const std::any& state);
    // Queues callback(state) for the next Update.
    void Post(SendOrPostCallback callback, std::any state);

    // Runs the requests queued before this call, oldest first. An exception from a callback propagates; the
    // requests not yet taken stay for the next Update.
    void Update();

private:
    std::recursive_mutex _lock;
    std::deque<WorkRequest> _asyncWorkQueue;
};

} // namespace Halvo::Core::Asyncs
