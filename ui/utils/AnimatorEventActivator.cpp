/*
 * Binds the three animation event names on Awake; the strings must match the names used in the
 * clips.
 */
#include "ui/utils/AnimatorEventActivator.h"

namespace UI::Utils {

void AnimatorEventActivator::Awake() {
    RegisterAnimationEvent("EventStart", &AnimatorEventActivator::EventStart);
    RegisterAnimationEvent("EventMiddle", &AnimatorEventActivator::EventMiddle);
    RegisterAnimationEvent("EventEnd", &AnimatorEventActivator::EventEnd);
}

} // namespace UI::Utils
