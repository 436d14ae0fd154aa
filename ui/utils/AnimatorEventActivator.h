/*
 * Gives animation clips three named hooks, each of which invokes one serialisable event with no
 * arguments. Awake registers the handlers, and listeners attach to the events themselves.
 */
#pragma once

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/ui/UIEvent.h"

namespace UI::Utils {

// Relays the animation events "EventStart", "EventMiddle" and "EventEnd" to serialisable events.
class AnimatorEventActivator : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    // These handlers are public and keep no state, so code may call them directly, in whatever
    // order and as often as needed.
    void EventStart() { _eventStart.Invoke(); }
    void EventMiddle() { _eventMiddle.Invoke(); }
    void EventEnd() { _eventEnd.Invoke(); }

    // Returned by reference, so listeners added through these accessors land on the component's
    // own events.
    Engine::UI::UIEvent<>& eventStart() { return _eventStart; }
    Engine::UI::UIEvent<>& eventMiddle() { return _eventMiddle; }
    Engine::UI::UIEvent<>& eventEnd() { return _eventEnd; }

    HALVO_FIELDS(AnimatorEventActivator, HALVO_FIELD(_eventStart, "_eventStart"),
                 HALVO_FIELD(_eventMiddle, "_eventMiddle"), HALVO_FIELD(_eventEnd, "_eventEnd"))

protected:
    void Awake() override;

private:
    Engine::UI::UIEvent<> _eventStart;
    Engine::UI::UIEvent<> _eventMiddle;
    Engine::UI::UIEvent<> _eventEnd;
};

} // namespace UI::Utils
