#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/TypeName.h"

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Halvo::Game::Patterns {

// Binds services under a type. The key is always the type argument T, never the value's run-time type.
class IServiceBinder {
public:
    virtual ~IServiceBinder() = default;

    // An engine object (a component, or an interface a component implements), held weakly; or null.
    template <class T> void Bind(T* value) {
        static_assert(std::derived_from<T, Engine::Object> || std::is_polymorphic_v<T>,
                      "Bind: only engine objects are bound by pointer; bind a plain service as a std::shared_ptr");
        if (value && !dynamic_cast<const Engine::Object*>(value))
            throw std::invalid_argument("Bind: " + Runtime::TypeName<T>() +
                                        " value is not an engine object; bind a plain service as a std::shared_ptr");
        Engine::ObjectRef<T> reference(value);
        BindService(typeid(T), Runtime::TypeName<T>(), std::function<T*()>([reference] { return reference.Get(); }));
    }
    // A plain object, shared with the binder.
    template <class T> void Bind(std::shared_ptr<T> value) {
        BindService(typeid(T), Runtime::TypeName<T>(), std::function<T*()>([value] { return value.get(); }));
    }

protected:
    // `service` holds a std::function<T*()> for the type `type`.
    virtual void BindService(std::type_index type, const std::string& typeName, std::any service) = 0;
};

} // namespace Halvo::Game::Patterns
