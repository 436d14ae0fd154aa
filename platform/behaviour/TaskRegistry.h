#pragma once

#include "platform/behaviour/Shared.h"
#include "platform/behaviour/Task.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Record.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine::Behaviour {

namespace Detail {

// Binds the Shared<T> links of one task against a tree's variables and collects the fields left unbound.
class FieldBinder {
public:
    explicit FieldBinder(const VariableSet& variables)
        : _variables(variables) {}

    template <class T> void Bind(Shared<T>& field, const std::string& path) {
        std::string error;
        if (!field.Bind(_variables, error))
            _unbound.push_back(path + ": " + error);
    }
    // "<field path>: <reason>" for each link left unbound.
    const std::vector<std::string>& unbound() const { return _unbound; }

private:
    const VariableSet& _variables;
    std::vector<std::string> _unbound;
};

template <class T> struct IsVectorOf : std::false_type {};
template <class T, class A> struct IsVectorOf<std::vector<T, A>> : std::true_type {};

// Walks a field: links are bound; vectors and nested records are walked (plain records of a task may hold
// links too); anything else is a plain value.
template <class M> void BindMember(M& member, FieldBinder& binder, const std::string& path) {
    if constexpr (IsShared<M>::value) {
        binder.Bind(member, path);
    } else if constexpr (IsVectorOf<M>::value) {
        for (std::size_t index = 0; index < member.size(); ++index)
            BindMember(member[index], binder, path + "[" + std::to_string(index) + "]");
    } else if constexpr (Runtime::IsRecord<M>) {
        Runtime::ForEachField(member, [&](std::string_view name, auto& field) {
            BindMember(field, binder, path.empty() ? std::string(name) : path + "." + std::string(name));
        });
    }
}

} // namespace Detail

// Task types by name, so that tree files can create them. A type takes part through the fields it lists with
// HALVO_FIELDS (or HALVO_FIELDS_DERIVED over its base task): files set them, and its Shared<T> fields, also
// inside nested records and lists, are bound to the tree's variables. Trees built in code must use registered
// types too, so that their links can be bound.
//
// Registration is explicit, at start-up, next to the component registration. Sequence, Selector, Parallel,
// Repeater and Wait are registered under those names from the start.
class TaskRegistry {
public:
    struct Type {
        std::string name;
        std::type_index type;
        std::unique_ptr<Task> (*create)();
        // Overwrites the serialised fields from a JSON object; false with the reason.
        bool (*read)(const Runtime::Json& fields, Task& task, std::string& error);
        void (*bind)(Task& task, Detail::FieldBinder& binder);
    };

    // Registering a type again under the same name does nothing; a name or type taken differently throws.
    template <class T> static void Register(std::string name);
    static const Type* Find(std::string_view name);
    static const Type* Find(std::type_index type);
    // The registered name of a task's type, else its C++ name; for messages.
    static std::string NameOf(const Task& task);

private:
    static void Add(Type type);
};

template <class T> void TaskRegistry::Register(std::string name) {
    static_assert(std::derived_from<T, Task>, "TaskRegistry::Register: T must derive from Engine::Behaviour::Task");
    static_assert(std::default_initializable<T>, "TaskRegistry::Register: give the task a default constructor");
    Add({std::move(name), std::type_index(typeid(T)), []() -> std::unique_ptr<Task> { return std::make_unique<T>(); },
         []([[maybe_unused]] const Runtime::Json& fields, [[maybe_unused]] Task& task,
            [[maybe_unused]] std::string& error) {
             if constexpr (Runtime::IsRecord<T>)
                 return Runtime::ReadValue(fields, static_cast<T&>(task), error);
             else
                 return true;
         },
         [](Task& task, Detail::FieldBinder& binder) { Detail::BindMember(static_cast<T&>(task), binder, ""); }});
}

} // namespace Engine::Behaviour
