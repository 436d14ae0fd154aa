/*
 * Counts finished child runs, at most one per tick.
 */
#include "platform/behaviour/Repeater.h"

namespace Engine::Behaviour {

TaskStatus Repeater::OnUpdate() {
    const TaskStatus status = Execute(child(0));
    if (status == TaskStatus::Running)
        return status;
    ++_executions;
    if (endOnFailure && status == TaskStatus::Failure)
        return status;
    // Tested after a run, so a count of 0 still runs the child once.
    if (repeatForever || _executions < count)
        return TaskStatus::Running;
    return status;
}

} // namespace Engine::Behaviour
