#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>

namespace Halvo::Game::Patterns {

// A registry that makes each service the first time it is asked for.
class IServiceConstructorLocator {
public:
    virtual ~IServiceConstructorLocator() = default;

    // The T stored under T; a new T (parameterless constructor) is stored on first request. Owned by the registry
    // until Clear.
    template <class T>
    requires std::default_initializable<T> T& Locate() {
        return *static_cast<T*>(
            LocateOrAdd(typeid(T), [] { return std::static_pointer_cast<void>(std::make_shared<T>()); }));
    }
    virtual void Clear() = 0;

protected:
    virtual void* LocateOrAdd(std::type_index type, const std::function<std::shared_ptr<void>()>& constructor) = 0;
};

} // namespace Halvo::Game::Patterns
