#pragma once

#include "platform/behaviour/SharedVariable.h"
#include "platform/behaviour/Task.h"
#include "platform/behaviour/TaskStatus.h"
#include "platform/engine/Component.h"
#include "platform/engine/ContentStatus.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/Result.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine::Behaviour {

// Runs one behaviour tree on its object: one tick per frame, in Update, while the component is enabled and
// active and the behaviour is enabled. Disabling the component pauses the tree where it is (running tasks stay
// running); DisableBehavior stops it (running tasks end) until EnableBehavior or Restart starts it again from
// the root. When the root finishes, the tree stays finished, or with restartWhenComplete runs again from the
// root on the next tick.
//
// The tree comes from a tree file (`source`, read in Awake, or Load; format in TreeReader.h) or is built in
// code (AddVariable, then SetRoot). Installing a tree binds the tasks' variable links (see Shared.h: a link
// to a missing or differently typed variable stays unbound, with one warning) and runs every task's OnAwake.
class BehaviorTree : public Engine::Component {
public:
    BehaviorTree();
    ~BehaviorTree() override;

    // Replaces the tree and its variables with those of a tree file. A bad file logs one error naming this
    // object and the element, keeps the current tree, and returns the status. Not from inside a tick.
    Runtime::Status<Engine::ContentStatus> Load(std::string_view json);
    // Replaces the tree with one built in code, over the current variables. Throws std::invalid_argument for a
    // tree that can't run: a null root, a task type not registered (TaskRegistry), a decorator without its
    // child. Not from inside a tick.
    void SetRoot(std::unique_ptr<Task> root);
    Task* root() const { return _root.get(); }

    // Declares a variable; for trees built in code, before SetRoot (installed tasks bind only once). Throws
    // when the name is taken.
    template <class T> std::shared_ptr<SharedVariable<T>> AddVariable(std::string name, T value = T{}) {
        auto variable = std::make_shared<SharedVariable<T>>(std::move(name), std::move(value));
        _variables.Add(variable);
        return variable;
    }
    // nullptr when the tree has no variable of that name (or, typed, not of that kind).
    std::shared_ptr<SharedVariableBase> GetVariable(std::string_view name) const { return _variables.Find(name); }
    template <class T> std::shared_ptr<SharedVariable<T>> GetVariable(std::string_view name) const {
        return _variables.Find<T>(name);
    }
    // False, changing nothing, when the tree has no variable of that name and kind.
    template <class T> bool SetVariableValue(std::string_view name, T value) {
        auto variable = _variables.Find<T>(name);
        if (!variable)
            return false;
        variable->SetValue(std::move(value));
        return true;
    }
    const VariableSet& variables() const { return _variables; }

    // Starts a stopped or finished tree from the root on the next tick.
    void EnableBehavior();
    // Ends the running tasks and keeps the tree from ticking until EnableBehavior or Restart. Not from inside
    // a tick.
    void DisableBehavior();
    // Ends the running tasks and starts again from the root on the next tick. Not from inside a tick.
    void Restart();
    bool behaviorEnabled() const { return _behaviorEnabled; }
    // Inactive before the first tick and after a stop; Running; or the root's result once it finished.
    TaskStatus executionStatus() const { return _status; }

    bool restartWhenComplete() const { return _restartWhenComplete; }
    void SetRestartWhenComplete(bool restart) { _restartWhenComplete = restart; }

    HALVO_FIELDS(BehaviorTree, HALVO_FIELD(_source, "source"), HALVO_FIELD(_restartWhenComplete, "restartWhenComplete"))

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Install(std::unique_ptr<Task> root);
    void Prepare(Task& task, const std::string& path);
    void AwakeAll(Task& task);
    void Stop();
    void RequireOutsideTick(const char* operation) const;

    Engine::ObjectRef<Engine::TextAsset> _source;
    bool _restartWhenComplete = false;
    VariableSet _variables;
    std::unique_ptr<Task> _root;
    bool _behaviorEnabled = true;
    bool _ticking = false;
    TaskStatus _status = TaskStatus::Inactive;
};

} // namespace Engine::Behaviour
