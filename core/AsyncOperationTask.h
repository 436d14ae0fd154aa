#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Task.h"

#include <functional>

namespace Halvo::Core {

// Awaits an engine scene operation as a task: the task completes when the operation reports done. While it runs,
// `progress` (when given) receives the operation's progress after every frame, and once more, with the final
// value, when it completes. A failed operation still completes the task: callers look at failed().
//
// Kept as a small local bridge until the general task bridges of the async library take it over.
Engine::Task<> AsyncOperationTask(const Engine::AsyncOperationHandle& operation,
                                  std::function<void(float)> progress = {});

} // namespace Halvo::Core
