/*
 * Finds or creates the service stored for a type.
 */
#include "core/patterns/ServiceConstructorLocator.h"

#include "core/utils/DictionaryExtension.h"

namespace Halvo::Game::Patterns {

void* ServiceConstructorLocator::LocateOrAdd(std::type_index type,
                                             const std::function<std::shared_ptr<void>()>& constructor) {
    // The map keeps ownership; the raw pointer is good until Clear, even when later additions
    // rehash the map.
    return Core::DictionaryExtension::GetOrAdd(_services, type, constructor).get();
}

} // namespace Halvo::Game::Patterns
