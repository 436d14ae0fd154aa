#include "platform/ui/EventTrigger.h"

namespace Engine::UI {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
    return *_entries.emplace_back(std::make_unique<Entry>(type));
}

void EventTrigger::Fire(EventTriggerType type, BaseEventData& data) {
    // Entries added by a callback fire from the next event on.
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i)
        if (_entries[i]->eventID == type)
            _entries[i]->callback.Invoke(data);
}

} // namespace Engine::UI
