#pragma once

#include "core/patterns/BusEvent.h"
#include "core/utils/DictionaryExtension.h"
#include "platform/runtime/StaticEvent.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Halvo::Game::Patterns::Internal {

// The listeners of one event type and id. Every change installs a new list in one atomic swap, so a send walks the
// list as it stood when the send began.
template <class T> struct EventInvoker { Runtime::StaticEvent<const T&> invoke; };

// The invokers of one event type, by event id (compared exactly).
template <class T> class EventBusService {
public:
    // Created empty on first use of an id, by any operation.
    EventInvoker<T>& GetInvoker(std::string_view eventId) {
        return Core::DictionaryExtension::GetOrAdd(_invokers, std::string(eventId));
    }

private:
    std::map<std::string, EventInvoker<T>, std::less<>> _invokers;
};

} // namespace Halvo::Game::Patterns::Internal
