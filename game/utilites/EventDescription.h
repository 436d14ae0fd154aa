#pragma once

#include "platform/runtime/Record.h"
#include "platform/ui/UIEvent.h"

#include <cstdint>
#include <memory>

namespace Game::Utilites {

// One event of a schedule's sequence: how likely it is against the others of its sequence, and how long the
// schedule waits after raising it.
class EventDescription {
public:
    // The level's listeners go on event(); copies of a description share them.
    Engine::UI::UIEvent<>& event() const { return *_event; }

    std::int32_t Weight = 0;
    float Duration = 0.0f;
    bool RandomDuration = false;
    float MinDuration = 0.0f;
    float MaxDuration = 0.0f;

    HALVO_FIELDS(EventDescription, HALVO_FIELD(Weight, "Weight"), HALVO_FIELD(Duration, "Duration"),
                 HALVO_FIELD(RandomDuration, "RandomDuration"), HALVO_FIELD(MinDuration, "MinDuration"),
                 HALVO_FIELD(MaxDuration, "MaxDuration"), HALVO_FIELD(_event, "_event"))

private:
    std::shared_ptr<Engine::UI::UIEvent<>> _event = std::make_shared<Engine::UI::UIEvent<>>();
};

// The events a schedule picks one of, by weight, at one step.
struct EventSequence {
    std::vector<EventDescription> Events;
    // The total of the weights, summed when the schedule is enabled.
    std::int32_t SummWeight = 0;

    HALVO_FIELDS(EventSequence, HALVO_FIELD(Events, "Events"), HALVO_FIELD(SummWeight, "SummWeight"))
};

} // namespace Game::Utilites
