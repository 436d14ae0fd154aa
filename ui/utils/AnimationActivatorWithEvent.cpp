/*
 * Binds the animation event name to Play on Awake, before which the event reaches nothing.
 */
#include "ui/utils/AnimationActivatorWithEvent.h"

namespace UI::Utils {

void AnimationActivatorWithEvent::Awake() {
    RegisterAnimationEvent("Play", &AnimationActivatorWithEvent::Play);
}

void AnimationActivatorWithEvent::Play() {
    _eventWithEvent.Invoke(_event);
}

} // namespace UI::Utils
