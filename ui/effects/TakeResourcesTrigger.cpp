/*
 * Play looks up both references before it acts, so a missing or destroyed effect or target gives a
 * log line and no flight.
 */
#include "ui/effects/TakeResourcesTrigger.h"

#include "platform/runtime/Log.h"

namespace UI::Effects {

void TakeResourcesTrigger::Play() {
    auto* effect = _effect.Get();
    auto* target = _target.Get();
    if (!effect || !target) {
        Runtime::Log::Error("TakeResourcesTrigger " + name() + ": no effect or target; set both before playing");
        return;
    }
    effect->PlayWithParams(transform(), *target, _texture);
}

} // namespace UI::Effects
