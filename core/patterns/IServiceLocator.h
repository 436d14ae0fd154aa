#pragma once

#include <any>
#include <functional>
#include <typeindex>

namespace Halvo::Game::Patterns {

class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    // The service bound under exactly T, or null when T is not bound, was bound to null, or its object is gone.
    template <class T> T* Locate() const {
        const std::any* service = LocateService(typeid(T));
        if (!service)
            return nullptr;
        const auto* get = std::any_cast<std::function<T*()>>(service);
        return get ? (*get)() : nullptr;
    }

protected:
    // What BindService stored for the type, or null.
    virtual const std::any* LocateService(std::type_index type) const = 0;
};

} // namespace Halvo::Game::Patterns
