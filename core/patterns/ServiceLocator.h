#pragma once

#include "core/patterns/IServiceBinder.h"
#include "core/patterns/IServiceLocator.h"

#include <any>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Halvo::Game::Patterns {

// A type-keyed service registry that only grows. Binding a type twice is a programming error: it throws
// std::invalid_argument "type {0} already added to ServiceLocator" and keeps the first value. Main thread only.
class ServiceLocator final : public IServiceLocator, public IServiceBinder {
protected:
    const std::any* LocateService(std::type_index type) const override;
    void BindService(std::type_index type, const std::string& typeName, std::any service) override;

private:
    std::unordered_map<std::type_index, std::any> _services;
};

} // namespace Halvo::Game::Patterns
