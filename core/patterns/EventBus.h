/*
 * An event bus whose subscriptions all live in one owned registry, so clearing that registry drops
 * every listener at once.
 */
#pragma once

#include "core/patterns/IEventBus.h"
#include "core/patterns/ServiceConstructorLocator.h"

#include <memory>

namespace Halvo::Game::Patterns {

class EventBus final : public IEventBus {
public:
    EventBus();

    void Clear() override { _eventBusLocator->Clear(); }

protected:
    IServiceConstructorLocator& eventServices() override { return *_eventBusLocator; }

private:
    // EventBusComponent calls the protected eventServices() on the bus it holds.
    friend class EventBusComponent;

    std::unique_ptr<IServiceConstructorLocator> _eventBusLocator;
};

} // namespace Halvo::Game::Patterns
