#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Task.h"

#include <functional>

namespace Halvo::Core::Asyncs {

// Told an operation's progress (0 to 1) while it is awaited.
class IAsyncOperationProgressListener {
public:
    virtual ~IAsyncOperationProgressListener() = default;
    virtual void Report(float progress) = 0;
};

// Engine operations (scene and content loads) as platform tasks, polled once per frame. Main thread only.
namespace AsyncOperationExtension {

// Tests the done flag, then once per frame (in the frame's per-frame pass) until it is set: after each frame
// waited, reports the progress read then, when a reporter is present. Done at the call: completed at once, no
// report. An error while polling or reporting faults the task. Throws std::invalid_argument for no operation.
Engine::Task<> ToTask(Engine::AsyncOperationHandle operation);
Engine::Task<> ToTask(Engine::AsyncOperationHandle operation, std::function<void(float)> progress);
// The listener must outlive the task.
Engine::Task<> ToTask(Engine::AsyncOperationHandle operation, IAsyncOperationProgressListener* listener);

} // namespace AsyncOperationExtension

} // namespace Halvo::Core::Asyncs
