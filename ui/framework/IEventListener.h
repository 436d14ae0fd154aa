#pragma once

#include "platform/runtime/Delegate.h"
#include "platform/runtime/ScopedSubscription.h"

namespace UI {

// The listening side of a scene's typed event bus. Adding and removing may happen on any thread.
template <class T> class IEventListener {
public:
    using Handler = Runtime::Delegate<void(T)>;

    virtual ~IEventListener() = default;
    // Twice added, twice called.
    virtual void AddListener(const Handler& handler) = 0;
    // Removes the most recent equal handler; false when there is none.
    virtual bool RemoveListener(const Handler& handler) = 0;
    // Listens until the subscription goes.
    [[nodiscard]] virtual Runtime::ScopedSubscription SubscribeScoped(const Handler& handler) = 0;
};

} // namespace UI
