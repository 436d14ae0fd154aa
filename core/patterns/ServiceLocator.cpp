/*
 * Stores and finds type-erased service getters by exact type.
 */
#include "core/patterns/ServiceLocator.h"

#include <stdexcept>
#include <utility>

namespace Halvo::Game::Patterns {

const std::any* ServiceLocator::LocateService(std::type_index type) const {
    auto found = _services.find(type);
    // Points into the map; later bindings do not move the entry.
    return found != _services.end() ? &found->second : nullptr;
}

void ServiceLocator::BindService(std::type_index type, const std::string& typeName, std::any service) {
    // try_emplace leaves an existing entry untouched, so the first binding survives the throw.
    if (!_services.try_emplace(type, std::move(service)).second)
        throw std::invalid_argument("type " + typeName + " already added to ServiceLocator");
}

} // namespace Halvo::Game::Patterns
