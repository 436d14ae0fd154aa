/*
 * Keeps one table of task types, created on first use and searched linearly by name or by C++
 * type. Register hands its entry to Add, and both Add and the lookups put in the built-in types
 * before they search. Names and types are each unique in the table, so either can serve as the
 * key.
 */
#include "platform/behaviour/TaskRegistry.h"

#include "platform/behaviour/Parallel.h"
#include "platform/behaviour/Repeater.h"
#include "platform/behaviour/Selector.h"
#include "platform/behaviour/Sequence.h"
#include "platform/behaviour/Wait.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Behaviour {
namespace {

struct TypeTable {
    std::vector<TaskRegistry::Type> types;
    bool builtInsAdded = false;
};

TypeTable& Table() {
    static TypeTable table;
    return table;
}

// Built-ins go in on first use, so no static-initialisation order matters.
void EnsureBuiltIns() {
    TypeTable& table = Table();
    if (table.builtInsAdded)
        return;
    // Set before the Register calls: they go through Add, which calls this function again, and an
    // unset flag would recurse without end.
    table.builtInsAdded = true;
    TaskRegistry::Register<Sequence>("Sequence");
    TaskRegistry::Register<Selector>("Selector");
    TaskRegistry::Register<Parallel>("Parallel");
    TaskRegistry::Register<Repeater>("Repeater");
    TaskRegistry::Register<Wait>("Wait");
}

} // namespace

void TaskRegistry::Add(Type type) {
    EnsureBuiltIns();
    auto& types = Table().types;
    for (const Type& known : types) {
        // An exact repeat is accepted; "Wait" for another type, or the Wait type under a second
        // name, throws and leaves the table unchanged.
        if (known.name == type.name && known.type == type.type)
            return;
        if (known.name == type.name)
            throw std::logic_error("TaskRegistry::Register: the name '" + type.name +
                                   "' is taken by another task type; pick another name");
        if (known.type == type.type)
            throw std::logic_error("TaskRegistry::Register: the task type is registered already as '" + known.name +
                                   "'; register each type once");
    }
    types.push_back(std::move(type));
}

// The pointer goes into the table's vector, so a later registration that adds an entry can
// invalidate it.
const TaskRegistry::Type* TaskRegistry::Find(std::string_view name) {
    EnsureBuiltIns();
    const auto& types = Table().types;
    auto found = std::find_if(types.begin(), types.end(), [name](const Type& type) { return type.name == name; });
    return found == types.end() ? nullptr : &*found;
}

const TaskRegistry::Type* TaskRegistry::Find(std::type_index type) {
    EnsureBuiltIns();
    const auto& types = Table().types;
    auto found = std::find_if(types.begin(), types.end(), [type](const Type& known) { return known.type == type; });
    return found == types.end() ? nullptr : &*found;
}

std::string TaskRegistry::NameOf(const Task& task) {
    // typeid of the reference gives the most derived type, so a Wait held as a Task is named
    // "Wait".
    const Type* type = Find(std::type_index(typeid(task)));
    return type ? type->name : typeid(task).name();
}

} // namespace Engine::Behaviour
