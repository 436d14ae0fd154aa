#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "core/asyncs/PromiseStartKey.h"

#include <exception>
#include <vector>

namespace Halvo::Core::Asyncs {

// The all-of combination: completes once every listed start function has finished (completed or terminated), or
// with the error of the first run that faults. Main thread only.
class PromiseAllHandler {
public:
    // A function listed twice is held once.
    explicit PromiseAllHandler(const std::vector<PromiseStart>& promises);

    // `sender`'s run finished.
    void Complete(const PromiseStart& sender);
    // A run faulted: the combination completes with the error. Once it has finished, the error goes to the main
    // thread's unhandled-error path instead.
    void Fail(std::exception_ptr error);
    // Completes the combination when nothing is pending (an empty list, or every run finished at its start).
    void CompleteIfNonePending();

    Promise<> WaitComplete();

private:
    PromiseCompletionSource<> _completionSource;
    std::vector<PromiseStart> _promises;
    bool _finished = false;
};

} // namespace Halvo::Core::Asyncs
