#pragma once

#include "platform/runtime/StaticEvent.h"

namespace Halvo::Core::Asyncs {

class Ticker;

// The arguments of a tick; carries nothing, one instance per ticker.
class TickerEventArgs {};

using TickerEvent = Runtime::Delegate<void(Ticker& sender, const TickerEventArgs& args)>;

// A one-shot time-out that its owner drives with elapsed seconds (it does not use the timeline). After StartTick
// it ticks once, at the first update that takes the elapsed time strictly past the time-out, then stays idle until
// started again.
class Ticker {
public:
    float timeout = 1.0f;
    bool enabled = true;
    // Listeners may subscribe from any thread.
    Runtime::StaticEvent<Ticker&, const TickerEventArgs&> onTick;

    bool started() const { return _started; }
    bool complete() const { return _complete; }

    void StartTick();
    // Nothing unless enabled and started.
    void UpdateTick(float dt);
    void Cancel();

private:
    float _time = -1.0f;
    bool _started = false;
    bool _complete = false;
    TickerEventArgs _tickerEventArgs;
};

} // namespace Halvo::Core::Asyncs
