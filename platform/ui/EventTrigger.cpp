/*
 * Raises the callbacks of the entries whose type matches an event, and gives those entries their
 * file form, copying and remapping. Entries are held by unique_ptr, so the list needs its own copy
 * function, and a reference from AddEntry stays valid when the list grows.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/runtime/EnumJson.h"

namespace Engine::UI {

HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(EventTriggerType)

bool ReadJsonValue(const Runtime::Json& in, std::unique_ptr<EventTrigger::Entry>& entry, std::string& error) {
    auto read = std::make_unique<EventTrigger::Entry>(EventTriggerType::PointerEnter);
    if (!Runtime::ReadValue(in, *read, error))
        return false;
    // Moved in only after a successful read, so a failed one leaves the caller's entry as it was.
    entry = std::move(read);
    return true;
}

void WriteJsonValue(Runtime::Json& out, const std::unique_ptr<EventTrigger::Entry>& entry) {
    Runtime::WriteValue(out, *entry);
}

void CopyFieldValue(std::vector<std::unique_ptr<EventTrigger::Entry>>& to,
                    const std::vector<std::unique_ptr<EventTrigger::Entry>>& from) {
    to.clear();
    for (const std::unique_ptr<EventTrigger::Entry>& entry : from) {
        // Each source entry gets a new Entry, so the two lists share no ownership.
        auto& copy = *to.emplace_back(std::make_unique<EventTrigger::Entry>(entry->eventID));
        copy.callback.CopyPersistentCallsFrom(entry->callback);
    }
}

void Remap(std::unique_ptr<EventTrigger::Entry>& entry, const Engine::CloneMap& clones) {
    Remap(entry->callback, clones);
}

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
    return *_entries.emplace_back(std::make_unique<Entry>(type));
}

void EventTrigger::Fire(EventTriggerType type, BaseEventData& data) {
    // Entries added by a callback fire from the next event on.
    std::size_t count = _entries.size();
    // Goes by index because a callback that adds an entry can reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i)
        if (_entries[i]->eventID == type)
            _entries[i]->callback.Invoke(data);
}

} // namespace Engine::UI
