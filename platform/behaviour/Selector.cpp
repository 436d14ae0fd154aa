/*
 * _index survives between ticks, so a running child is resumed and those that failed before it are
 * not retried.
 */
#include "platform/behaviour/Selector.h"

namespace Engine::Behaviour {

TaskStatus Selector::OnUpdate() {
    for (; _index < childCount(); ++_index) {
        const TaskStatus status = Execute(child(_index));
        if (status != TaskStatus::Failure)
            return status;
    }
    return TaskStatus::Failure;
}

} // namespace Engine::Behaviour
