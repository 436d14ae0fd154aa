#pragma once

#include "ui/utils/EventWithEvent.h"

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/ui/UIEvent.h"

namespace UI::Utils {

// Lets an animation event ("Play") hand one serialisable event to another.
class AnimationActivatorWithEvent : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    // Invokes the event-with-event with the plain event as its argument.
    void Play();

    Engine::UI::UIEvent<>& event() { return _event; }
    EventWithEvent& eventWithEvent() { return _eventWithEvent; }

    HALVO_FIELDS(AnimationActivatorWithEvent, HALVO_FIELD(_event, "_event"),
                 HALVO_FIELD(_eventWithEvent, "_eventWithEvent"))

protected:
    void Awake() override;

private:
    Engine::UI::UIEvent<> _event;
    EventWithEvent _eventWithEvent;
};

} // namespace UI::Utils
