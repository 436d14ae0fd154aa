#pragma once

#include "platform/behaviour/TaskStatus.h"

#include <memory>
#include <span>
#include <string_view>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Engine::Behaviour {

class BehaviorTree;

// A node of a behaviour tree. The tree owns its tasks and calls the hooks:
// - OnAwake once, when the tree is installed (its links bound): fetch components of the owner here;
// - OnStart each time the task begins a run;
// - OnUpdate each tick while it runs, answering Running, Success or Failure;
// - OnEnd when the run finishes, or when it is cut short (the parent gave up on it, the tree was stopped).
// Game tasks derive from Action, Conditional or Wait, list their fields with HALVO_FIELDS (links to tree
// variables are Shared<T> fields) and are registered with TaskRegistry::Register<T>("Name").
class Task {
public:
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // The last answer of OnUpdate in the current or last run; Inactive before the first run and after a stop.
    TaskStatus status() const { return _status; }
    bool isRunning() const { return _running; }
    // The tree and the object owning it; throw until the task is installed in a tree.
    BehaviorTree& tree() const;
    Engine::SceneObject& sceneObject() const;
    Engine::Transform& transform() const;

    // Child tasks, in order; none for a leaf.
    virtual std::span<const std::unique_ptr<Task>> children() const { return {}; }

    // The first active object with that tag in the loaded scenes (load order, each depth first in child order),
    // as sight tasks find what they look for; nullptr when there is none. Walks the scenes: cache the answer.
    static Engine::SceneObject* FindWithTag(std::string_view tag);

protected:
    Task() = default;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}

    // One tick of a task for its parent: OnStart when it is not running, then OnUpdate, then OnEnd when it
    // answered Success or Failure. OnUpdate answering Inactive throws.
    static TaskStatus Execute(Task& task);
    // Cuts a running task short: its running descendants end first (deepest first), then the task; each goes
    // back to Inactive. Does nothing to a task that is not running.
    static void Abort(Task& task);

private:
    friend class BehaviorTree;

    BehaviorTree* _tree = nullptr;
    TaskStatus _status = TaskStatus::Inactive;
    bool _running = false;
};

// A task that does something; a leaf.
class Action : public Task {
protected:
    Action() = default;
};

// A task that tests something; a leaf, same hooks as an action.
class Conditional : public Task {
protected:
    Conditional() = default;
};

} // namespace Engine::Behaviour
