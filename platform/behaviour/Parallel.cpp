/*
 * Remembers in _succeeded which children are done, so that later ticks run only the rest.
 */
#include "platform/behaviour/Parallel.h"

#include <algorithm>

namespace Engine::Behaviour {

void Parallel::OnStart() {
    _succeeded.assign(childCount(), false);
}

TaskStatus Parallel::OnUpdate() {
    for (std::size_t index = 0; index < childCount(); ++index) {
        // Executing a finished child again would start it afresh.
        if (_succeeded[index])
            continue;
        const TaskStatus status = Execute(child(index));
        // Returns at once: if the second of three children fails, the third is not ticked this
        // time.
        if (status == TaskStatus::Failure)
            return TaskStatus::Failure; // OnEnd cuts the others short
        _succeeded[index] = status == TaskStatus::Success;
    }
    const bool allDone = std::all_of(_succeeded.begin(), _succeeded.end(), [](bool done) { return done; });
    return allDone ? TaskStatus::Success : TaskStatus::Running;
}

void Parallel::OnEnd() {
    for (const auto& running : children())
        Abort(*running);
}

} // namespace Engine::Behaviour
