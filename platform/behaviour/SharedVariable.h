#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine::Behaviour {

// The value kind of transform variables: a weak handle, so a destroyed target reads as none. (ObjectRefJson.h
// is included so that every reader of such a value sees the same JSON rules.)
using TransformRef = Engine::ObjectRef<Engine::Transform>;

// A named value of a tree, shared by the task fields linked to it and by the components that read and write
// it. Its kind is the C++ type of its value.
class SharedVariableBase {
public:
    virtual ~SharedVariableBase() = default;
    SharedVariableBase(const SharedVariableBase&) = delete;
    SharedVariableBase& operator=(const SharedVariableBase&) = delete;

    const std::string& name() const { return _name; }
    std::type_index type() const { return _type; }

protected:
    SharedVariableBase(std::string name, std::type_index type)
        : _name(std::move(name))
        , _type(type) {}

private:
    std::string _name;
    std::type_index _type;
};

template <class T> class SharedVariable final : public SharedVariableBase {
public:
    explicit SharedVariable(std::string name, T value = T{})
        : SharedVariableBase(std::move(name), typeid(T))
        , _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

private:
    T _value;
};

// The variables of one tree, by unique name, in declaration order. Holders of a variable share it: one kept by
// a component stays valid after the tree replaced or dropped it (it is then no longer the tree's).
class VariableSet {
public:
    // Throws std::invalid_argument for a null variable or a name already taken.
    void Add(std::shared_ptr<SharedVariableBase> variable);
    // nullptr when there is none of that name.
    std::shared_ptr<SharedVariableBase> Find(std::string_view name) const;
    // nullptr when there is none of that name or it holds another kind.
    template <class T> std::shared_ptr<SharedVariable<T>> Find(std::string_view name) const {
        return std::dynamic_pointer_cast<SharedVariable<T>>(Find(name));
    }
    const std::vector<std::shared_ptr<SharedVariableBase>>& all() const { return _variables; }

private:
    std::vector<std::shared_ptr<SharedVariableBase>> _variables;
};

} // namespace Engine::Behaviour
