#pragma once

#include "core/adapters/IBaseAnimationController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace AnimationUtils {

// One configured reaction: the event to run for an identifier, after a delay in scaled seconds. Copies of an entry
// share its event.
struct EventSettingsStateMachineBehavior {
    std::string EventID;
    std::shared_ptr<Engine::UI::UIEvent<>> Event;
    float Delay = 0.0f;

    HALVO_FIELDS(EventSettingsStateMachineBehavior, HALVO_FIELD(EventID, "EventID"), HALVO_FIELD(Event, "Event"),
                 HALVO_FIELD(Delay, "Delay"))
};

// Runs, for each event a state sends, every configured entry of that identifier after its own delay, as routines
// of this component (they end with it).
class EventProcessorStateMachineBehavior final : public Engine::Component, public IBaseAnimationController {
public:
    void SetEvents(std::vector<EventSettingsStateMachineBehavior> events) { _events = std::move(events); }

    void ApplyEvent(const std::string& eventID) override;

    HALVO_FIELDS(EventProcessorStateMachineBehavior, HALVO_FIELD(_events, "_events"))

private:
    static Engine::Routine Applyer(EventSettingsStateMachineBehavior eventSettings);

    std::vector<EventSettingsStateMachineBehavior> _events;
};

} // namespace AnimationUtils
