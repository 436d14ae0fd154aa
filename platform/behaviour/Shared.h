#pragma once

#include "platform/behaviour/SharedVariable.h"
#include "platform/behaviour/VariableKinds.h"
#include "platform/runtime/Json.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::Behaviour {

// A task field that a tree's author either sets to a value of its own or links to a tree variable by name.
// In a tree file the field holds the value, or {"var": "<variable name>"} for a link.
//
// Links are bound when the tree is installed. A link to a variable the tree lacks, or holds with another
// kind, stays unbound (the tree logs it once, naming the task and field) and the field then works on its own
// value, default T{}, which nothing else sees: an unbound transform reads as no target, an unbound bool as
// false, and writes go nowhere the tree or its host can see.
template <class T> class Shared {
public:
    using ValueType = T;

    Shared() = default;
    Shared(T value)
        : _local(std::move(value)) {}
    static Shared Linked(std::string variableName) {
        Shared field;
        field.LinkTo(std::move(variableName));
        return field;
    }

    // Links the field to the named variable, bound the next time its tree is installed; "" unlinks.
    void LinkTo(std::string variableName) {
        _name = std::move(variableName);
        _variable.reset();
    }
    const std::string& variableName() const { return _name; }
    bool IsLinked() const { return !_name.empty(); }
    bool IsBound() const { return _variable != nullptr; }

    const T& Value() const { return _variable ? _variable->Value() : _local; }
    void SetValue(T value) {
        if (_variable)
            _variable->SetValue(std::move(value));
        else
            _local = std::move(value);
    }

    // Binds a link to the set's variable of that name and kind; false with the reason when there is none. A
    // field without a link binds to nothing and succeeds.
    bool Bind(const VariableSet& variables, std::string& error) {
        _variable.reset();
        if (_name.empty())
            return true;
        if (auto variable = variables.Find<T>(_name)) {
            _variable = std::move(variable);
            return true;
        }
        const std::string wanted = VariableKinds::NameOf(typeid(T));
        if (auto other = variables.Find(_name))
            error = "the variable '" + _name + "' is " + VariableKinds::NameOf(other->type()) + ", not " + wanted;
        else
            error = "no " + wanted + " variable '" + _name + "'";
        return false;
    }

private:
    std::string _name;
    T _local{};
    std::shared_ptr<SharedVariable<T>> _variable;
};

using SharedInt = Shared<int>;
using SharedFloat = Shared<float>;
using SharedBool = Shared<bool>;
using SharedTransform = Shared<TransformRef>;

template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<Shared<T>> : std::true_type {};

// Tree files: a value of T, or {"var": "<name>"}.
template <class T> bool ReadJsonValue(const Runtime::Json& in, Shared<T>& field, std::string& error) {
    if (in.is_object() && in.contains("var")) {
        const Runtime::Json& name = in.at("var");
        if (in.size() != 1 || !name.is_string() || name.get_ref<const std::string&>().empty()) {
            error = "a variable link is {\"var\": \"<variable name>\"} and nothing else";
            return false;
        }
        field.LinkTo(name.get<std::string>());
        return true;
    }
    T value{};
    if (!Runtime::ReadValue(in, value, error))
        return false;
    field = Shared<T>(std::move(value));
    return true;
}

template <class T> void WriteJsonValue(Runtime::Json& out, const Shared<T>& field) {
    if (field.IsLinked()) {
        out = Runtime::Json::object();
        out["var"] = field.variableName();
    } else {
        Runtime::WriteValue(out, field.Value());
    }
}

} // namespace Engine::Behaviour
