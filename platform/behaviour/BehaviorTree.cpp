/*
 * Installs a task tree and drives it one tick per Update. Load and SetRoot both check the new tree
 * first, stop the old one, and meet in Install, which binds the tasks' variables and then wakes
 * them. _status decides whether Update ticks, and _ticking marks a tick in progress, during which
 * operations that would stop or replace the tree throw.
 */
#include "platform/behaviour/BehaviorTree.h"

#include "platform/behaviour/ParentTask.h"
#include "platform/behaviour/TaskRegistry.h"
#include "platform/behaviour/TreeReader.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Engine::Behaviour {
namespace {

// Throws for a tree that can't be installed; `path` names the task.
void Validate(const Task& task, const std::string& path) {
    // typeid sees the task's dynamic type, so a derived task needs its own registration. Prepare
    // later uses the lookup's result without a null check and relies on this.
    if (!TaskRegistry::Find(std::type_index(typeid(task))))
        throw std::invalid_argument("BehaviorTree::SetRoot: " + path +
                                    " is of a task type not registered; call "
                                    "TaskRegistry::Register<T>(name) at start-up");
    if (auto* parent = dynamic_cast<const ParentTask*>(&task); parent && task.children().size() < parent->minChildren())
        throw std::invalid_argument("BehaviorTree::SetRoot: " + path + " (" + TaskRegistry::NameOf(task) + ") needs " +
                                    std::to_string(parent->minChildren()) + " child(ren)");
    for (std::size_t index = 0; index < task.children().size(); ++index)
        Validate(*task.children()[index], path + ".children[" + std::to_string(index) + "]");
}

} // namespace

BehaviorTree::BehaviorTree() = default;
BehaviorTree::~BehaviorTree() = default;

Runtime::Status<Engine::ContentStatus> BehaviorTree::Load(std::string_view json) {
    RequireOutsideTick("Load");
    TreeDefinition definition;
    Runtime::Status<Engine::ContentStatus> result = ReadTree(json, definition);
    if (!result.Ok()) {
        Runtime::Log::Error("BehaviorTree '" + name() + "': " + result.message());
        return result;
    }
    // Reached only after a good read, so a bad file leaves the running tree alone. Stopping comes
    // before the swap so that the tasks being ended still have their own tree and variables.
    Stop();
    _variables = std::move(definition.variables);
    Install(std::move(definition.root));
    return result;
}

void BehaviorTree::SetRoot(std::unique_ptr<Task> root) {
    RequireOutsideTick("SetRoot");
    if (!root)
        throw std::invalid_argument("BehaviorTree::SetRoot: the root is null");
    // Validated before Stop, so a rejected root leaves the current tree running.
    Validate(*root, "root");
    Stop();
    Install(std::move(root));
}

void BehaviorTree::Install(std::unique_ptr<Task> root) {
    _root = std::move(root);
    _status = TaskStatus::Inactive;
    // The whole tree is bound before the first OnAwake, so a task waking early can already rely on
    // bound fields elsewhere in the tree.
    Prepare(*_root, "root");
    AwakeAll(*_root);
}

// Works down from the root, extending the path for the log, as in root.children[1].children[0].
void BehaviorTree::Prepare(Task& task, const std::string& path) {
    task._tree = this;
    Detail::FieldBinder binder(_variables);
    TaskRegistry::Find(std::type_index(typeid(task)))->bind(task, binder);
    for (const std::string& unbound : binder.unbound())
        Runtime::Log::Warning("BehaviorTree '" + name() + "': " + path + " (" + TaskRegistry::NameOf(task) + ")." +
                              unbound + "; the field stays unbound");
    for (std::size_t index = 0; index < task.children().size(); ++index)
        Prepare(*task.children()[index], path + ".children[" + std::to_string(index) + "]");
}

void BehaviorTree::AwakeAll(Task& task) {
    task.OnAwake();
    for (const auto& child : task.children())
        AwakeAll(*child);
}

void BehaviorTree::EnableBehavior() {
    _behaviorEnabled = true;
    // A finished tree becomes Inactive so that Update will tick it again; a running one carries on
    // where it is.
    if (_status != TaskStatus::Running)
        _status = TaskStatus::Inactive;
}

void BehaviorTree::DisableBehavior() {
    RequireOutsideTick("DisableBehavior");
    Stop();
    _behaviorEnabled = false;
}

void BehaviorTree::Restart() {
    RequireOutsideTick("Restart");
    Stop();
    _behaviorEnabled = true;
}

void BehaviorTree::Awake() {
    if (Engine::TextAsset* source = _source.Get())
        (void)Load(source->text()); // Load logs a bad tree
}

void BehaviorTree::Update() {
    if (!_root || !_behaviorEnabled)
        return;
    const bool finished = _status == TaskStatus::Success || _status == TaskStatus::Failure;
    if (finished && !_restartWhenComplete)
        return;
    // Clears the flag even when a task throws; left set, it would make every later Load, SetRoot
    // or Restart throw.
    struct TickScope {
        bool& ticking;
        explicit TickScope(bool& flag)
            : ticking(flag) {
            ticking = true;
        }
        ~TickScope() { ticking = false; }
    } scope(_ticking);
    _status = Task::Execute(*_root);
}

void BehaviorTree::OnDestroy() {
    Stop();
}

void BehaviorTree::Stop() {
    if (_root)
        Task::Abort(*_root);
    _status = TaskStatus::Inactive;
}

// Replacing the root in mid-tick would destroy tasks whose calls are still on the stack.
void BehaviorTree::RequireOutsideTick(const char* operation) const {
    if (_ticking)
        throw std::logic_error(std::string("BehaviorTree::") + operation +
                               ": called from a task during the tree's own tick; do it from a component instead");
}

} // namespace Engine::Behaviour
