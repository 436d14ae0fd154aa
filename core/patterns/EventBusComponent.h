#pragma once

#include "core/patterns/EventBus.h"
#include "platform/engine/Component.h"

namespace Halvo::Game::Patterns {

// An event bus living as long as its scene object.
class EventBusComponent final : public Engine::Component, public IEventBus {
public:
    void Clear() override { _eventBusProxy.Clear(); }

protected:
    IServiceConstructorLocator& eventServices() override { return _eventBusProxy.eventServices(); }

private:
    EventBus _eventBusProxy;
};

} // namespace Halvo::Game::Patterns
