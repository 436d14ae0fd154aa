/*
 * Joins both sides of the full-screen bus over one event: a report that a trigger sends through
 * FullScreenChanged reaches the handlers that were added, such as the stack's.
 */
#pragma once

#include "ui/framework/IFullScreenEventsListener.h"
#include "ui/framework/IFullScreenEventsSender.h"

#include "platform/runtime/StaticEvent.h"

namespace UI {

// The full-screen bus of a scene; the same rules as EventRouter.
class FullScreenEventsRouter final : public IFullScreenEventsSender, public IFullScreenEventsListener {
public:
    void FullScreenChanged(FullScreenEvent e) override { _fullScreenChanged.Raise(e); }
    void AddFullScreenChanged(const Handler& handler) override { _fullScreenChanged.Subscribe(handler); }
    // Matches by equality, so a caller may pass a handler bound afresh to the same object and
    // method, as the stack does.
    bool RemoveFullScreenChanged(const Handler& handler) override { return _fullScreenChanged.Unsubscribe(handler); }

    std::size_t listenerCount() const { return _fullScreenChanged.Count(); }

private:
    Runtime::StaticEvent<FullScreenEvent> _fullScreenChanged;
};

} // namespace UI
