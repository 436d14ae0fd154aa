#pragma once

#include "platform/behaviour/SharedVariable.h"
#include "platform/runtime/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Engine::Behaviour {

// Variable kinds by the names tree files give them. Built in: "int", "float", "bool" and "transform" (whose
// file value can only be null: a tree file names no scene objects). The game adds its own, such as its target
// type enumeration, at start-up:
//     VariableKinds::Register<Game::Units::TargetType>("TargetType");
// A file value reads as a record field of that type does (an enumeration as its integer value).
class VariableKinds {
public:
    struct Kind {
        std::string name;
        std::type_index type;
        // A new variable from its file value (nullptr: the kind's default); nullptr with the reason on a value
        // of the wrong shape.
        std::shared_ptr<SharedVariableBase> (*create)(std::string name, const Runtime::Json* value, std::string& error);
    };

    // Registering a type again under the same name does nothing; a name or type taken differently throws.
    template <class T> static void Register(std::string name);
    static const Kind* Find(std::string_view name);
    // The registered name of a kind, else its C++ name; for messages.
    static std::string NameOf(std::type_index type);

private:
    static void Add(Kind kind);
};

template <class T> void VariableKinds::Register(std::string name) {
    Add({std::move(name), std::type_index(typeid(T)),
         [](std::string variableName, const Runtime::Json* value,
            std::string& error) -> std::shared_ptr<SharedVariableBase> {
             T initial{};
             if (value && !Runtime::ReadValue(*value, initial, error))
                 return nullptr;
             return std::make_shared<SharedVariable<T>>(std::move(variableName), std::move(initial));
         }});
}

} // namespace Engine::Behaviour
