#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Thrown to stop an operation because its cancellation was requested. Escaping a task's coroutine or a function
// given to Task::Run, it cancels the task instead of faulting it.
class OperationCanceledException : public std::runtime_error {
public:
    explicit OperationCanceledException(const std::string& message = "The operation was canceled.")
        : std::runtime_error(message) {}
};

// What awaiting or reading the result of a canceled task throws.
class TaskCanceledException : public OperationCanceledException {
public:
    explicit TaskCanceledException(const std::string& message = "A task was canceled.")
        : OperationCanceledException(message) {}
};

} // namespace Engine
