/*
 * Gives each bus its own, initially empty, registry of event services.
 */
#include "core/patterns/EventBus.h"

namespace Halvo::Game::Patterns {

EventBus::EventBus()
    : _eventBusLocator(std::make_unique<ServiceConstructorLocator>()) {}

} // namespace Halvo::Game::Patterns
