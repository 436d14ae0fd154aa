/*
 * Owns one lazily made service per type, held type-erased in a map that Clear empties.
 */
#pragma once

#include "core/patterns/IServiceConstructorLocator.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Halvo::Game::Patterns {

class ServiceConstructorLocator final : public IServiceConstructorLocator {
public:
    void Clear() override { _services.clear(); }

protected:
    void* LocateOrAdd(std::type_index type, const std::function<std::shared_ptr<void>()>& constructor) override;

private:
    // Each pointer made by Locate remembers how to destroy its real type, despite the void.
    std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
};

} // namespace Halvo::Game::Patterns
