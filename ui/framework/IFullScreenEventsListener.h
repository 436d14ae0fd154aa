#pragma once

#include "ui/framework/FullScreenEvent.h"

#include "platform/runtime/Delegate.h"

namespace UI {

// The event fullScreenChanged of the full-screen bus. Adding and removing may happen on any thread.
class IFullScreenEventsListener {
public:
    using Handler = Runtime::Delegate<void(FullScreenEvent)>;

    virtual ~IFullScreenEventsListener() = default;
    virtual void AddFullScreenChanged(const Handler& handler) = 0;
    // Removes the most recent equal handler; false when there is none.
    virtual bool RemoveFullScreenChanged(const Handler& handler) = 0;
};

} // namespace UI
