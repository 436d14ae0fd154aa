/*
 * Drives a task through its runs: a parent ticks it with Execute or cuts it short with Abort, and
 * both keep _running and _status in step with the hooks. The owner accessors go through tree(), so
 * they share its check that the task is installed. The tag search walks the loaded scenes and
 * touches no task state.
 */
#include "platform/behaviour/Task.h"

#include "platform/behaviour/BehaviorTree.h"
#include "platform/behaviour/TaskRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <stdexcept>
#include <string>

namespace Engine::Behaviour {
namespace {

// An inactive object hides its whole subtree, so active children below it are not found.
Engine::SceneObject* FindActiveWithTag(Engine::SceneObject& object, std::string_view tag) {
    if (!object.activeSelf())
        return nullptr;
    if (object.CompareTag(tag))
        return &object;
    Engine::Transform& transform = object.transform();
    for (int index = 0; index < transform.childCount(); ++index)
        if (auto* found = FindActiveWithTag(transform.GetChild(index)->sceneObject(), tag))
            return found;
    return nullptr;
}

} // namespace

BehaviorTree& Task::tree() const {
    if (!_tree)
        throw std::logic_error("Task: not installed in a tree yet; reach the owner from OnAwake or later hooks");
    return *_tree;
}

Engine::SceneObject& Task::sceneObject() const {
    return tree().sceneObject();
}

Engine::Transform& Task::transform() const {
    return tree().transform();
}

Engine::SceneObject* Task::FindWithTag(std::string_view tag) {
    for (int index = 0; index < Engine::SceneManager::sceneCount(); ++index)
        for (Engine::SceneObject* root : Engine::SceneManager::GetSceneAt(index).GetRootGameObjects())
            if (auto* found = FindActiveWithTag(*root, tag))
                return found;
    return nullptr;
}

TaskStatus Task::Execute(Task& task) {
    // A task answering Running, Running, Success gets OnStart once, OnUpdate three times and OnEnd
    // once; the next call starts a new run.
    if (!task._running) {
        task._running = true;
        task._status = TaskStatus::Running;
        task.OnStart();
    }
    const TaskStatus status = task.OnUpdate();
    if (status == TaskStatus::Inactive)
        throw std::logic_error("Task " + TaskRegistry::NameOf(task) +
                               ": OnUpdate answered Inactive; answer Running, Success or Failure");
    task._status = status;
    if (status != TaskStatus::Running) {
        // Cleared before OnEnd, so the hook sees isRunning() false while status() holds the final
        // answer.
        task._running = false;
        task.OnEnd();
    }
    return status;
}

void Task::Abort(Task& task) {
    if (!task._running)
        return;
    // Children end while this task still counts as running. A child that is not running returns at
    // once, and nothing below it is visited.
    for (const auto& child : task.children())
        Abort(*child);
    task._running = false;
    task._status = TaskStatus::Inactive;
    task.OnEnd();
}

} // namespace Engine::Behaviour
