/*
 * Starts one routine per configured entry that matches the sent identifier; each waits its delay,
 * then invokes the event.
 */
#include "core/adapters/EventProcessorStateMachineBehavior.h"

namespace AnimationUtils {

void EventProcessorStateMachineBehavior::ApplyEvent(const std::string& eventID) {
    // Matches are copied first, so the loop over _events has ended before any routine starts.
    std::vector<EventSettingsStateMachineBehavior> matching;
    for (const auto& entry : _events)
        if (entry.EventID == eventID) matching.push_back(entry);
    for (auto& entry : matching) StartCoroutine(Applyer(std::move(entry)));
}

Engine::Routine EventProcessorStateMachineBehavior::Applyer(EventSettingsStateMachineBehavior eventSettings) {
    if (!eventSettings.Event) co_return;
    co_await Engine::WaitForSeconds{eventSettings.Delay};
    if (eventSettings.Event) eventSettings.Event->Invoke();
}

} // namespace AnimationUtils
