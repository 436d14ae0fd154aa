#pragma once

#include "core/adapters/IBaseAnimationController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace AnimationUtils {

// One configured reaction: the event to run for an identifier, after a delay in scaled seconds.
struct EventSettingsStateMachineBehavior {
    std::string EventID;
    std::shared_ptr<Engine::UI::UIEvent<>> Event;
    float Delay = 0.0f;
};

// Runs, for each event a state sends, every configured entry of that identifier after its own delay, as routines
// of this component (they end with it).
class EventProcessorStateMachineBehavior final : public Engine::Component, public IBaseAnimationController {
public:
    void SetEvents(std::vector<EventSettingsStateMachineBehavior> events) { _events = std::move(events); }

    void ApplyEvent(const std::string& eventID) override;

private:
    static Engine::Routine Applyer(EventSettingsStateMachineBehavior eventSettings);

    std::vector<EventSettingsStateMachineBehavior> _events;
};

} // namespace AnimationUtils
