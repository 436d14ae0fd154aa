#pragma once

#include "core/patterns/BusEvent.h"
#include "core/patterns/EventBusExtension.h"
#include "core/patterns/IEventBus.h"
#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"

namespace Metagame::Offers {

// A page decoration that listens to its page's event bus for one event type, under the empty id. Subscribed once
// per injection and never unsubscribed: it lives as long as its page, which owns the bus.
template <class T>
class EventListener : public Engine::Component,
                      public Halvo::Game::Patterns::Injectors::IInject<Halvo::Game::Patterns::IEventBus*> {
public:
    void Inject(Halvo::Game::Patterns::IEventBus* eventBus) override {
        if (!eventBus)
            return;
        Halvo::Game::Patterns::EventBusExtension::Subscribe(
            *eventBus, Halvo::Game::Patterns::BusEvent<T>::Bind(this, &EventListener::EventBusOnEvent));
    }

protected:
    virtual void EventBusOnEvent(const T& e) = 0;
};

} // namespace Metagame::Offers
