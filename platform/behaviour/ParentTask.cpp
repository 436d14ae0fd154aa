/*
 * Adds children under the limit that the subclass sets through maxChildren.
 */
#include "platform/behaviour/ParentTask.h"

#include <stdexcept>
#include <string>

namespace Engine::Behaviour {

Task& ParentTask::AddChild(std::unique_ptr<Task> child) {
    if (!child)
        throw std::invalid_argument("ParentTask::AddChild: the child is null");
    if (_children.size() >= maxChildren())
        throw std::logic_error("ParentTask::AddChild: this task takes " + std::to_string(maxChildren()) +
                               " child(ren); wrap further tasks in a composite");
    _children.push_back(std::move(child));
    // The reference outlives later additions, since growing the vector moves the pointers and not
    // the tasks.
    return *_children.back();
}

} // namespace Engine::Behaviour
