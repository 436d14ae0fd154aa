/*
 * _index survives between ticks, so a running child is resumed without repeating those that
 * already succeeded.
 */
#include "platform/behaviour/Sequence.h"

namespace Engine::Behaviour {

TaskStatus Sequence::OnUpdate() {
    for (; _index < childCount(); ++_index) {
        const TaskStatus status = Execute(child(_index));
        if (status != TaskStatus::Success)
            return status;
    }
    return TaskStatus::Success;
}

} // namespace Engine::Behaviour
