#pragma once

#include "core/patterns/BusEvent.h"
#include "core/patterns/EventBusService.h"
#include "core/patterns/IServiceConstructorLocator.h"

#include <string_view>

namespace Halvo::Game::Patterns {

// Values of any type sent under a text id to the listeners subscribed for exactly that type (the type argument,
// never a base or an interface) and id. Main thread only.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    // Appends; a listener subscribed twice runs twice per send.
    template <class T> void Subscribe(std::string_view eventId, const BusEvent<T>& listener) {
        Invoker<T>(eventId).invoke.Subscribe(listener);
    }
    // Removes the most recent equal subscription; nothing when there is none.
    template <class T> void UnSubscribe(std::string_view eventId, const BusEvent<T>& listener) {
        Invoker<T>(eventId).invoke.Unsubscribe(listener);
    }
    // Calls the listeners subscribed when the send begins, in order, synchronously. A listener's exception leaves
    // the send at once and reaches the sender.
    template <class T> void Send(std::string_view eventId, const T& e) { Invoker<T>(eventId).invoke.Raise(e); }
    // Drops every type, id and listener.
    virtual void Clear() = 0;

protected:
    // One Internal::EventBusService per event type.
    virtual IServiceConstructorLocator& eventServices() = 0;

private:
    template <class T> Internal::EventInvoker<T>& Invoker(std::string_view eventId) {
        return eventServices().Locate<Internal::EventBusService<T>>().GetInvoker(eventId);
    }
};

} // namespace Halvo::Game::Patterns
