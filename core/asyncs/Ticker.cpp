/*
 * Adds up the elapsed time passed to UpdateTick and raises onTick once per start, when the sum
 * exceeds the time-out.
 */
#include "core/asyncs/Ticker.h"

namespace Halvo::Core::Asyncs {

void Ticker::StartTick() {
    _started = true;
    _complete = false;
    _time = 0.0f;
}

void Ticker::UpdateTick(float dt) {
    if (!enabled || !_started)
        return;
    _time += dt;
    if (_time > timeout) {
        // Both flags are set before the event so that a listener calling StartTick keeps its
        // restart.
        _started = false;
        _complete = true;
        onTick.Raise(*this, _tickerEventArgs);
    }
}

void Ticker::Cancel() {
    _started = false;
    _complete = false;
}

} // namespace Halvo::Core::Asyncs
