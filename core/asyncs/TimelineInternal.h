#pragma once

#include "core/asyncs/ActionToken.h"
#include "core/asyncs/CurrentTime.h"
#include "core/asyncs/TimelineEntry.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Halvo::Core::Asyncs::Internal {

// One timeline queue: its clock and its pending entries in posting order. Main thread only.
// Negative frame counts and delays are taken as 0 (due at the next pass): unsigned wrap-around would make them
// due at once or practically never, depending on how long the queue has run.
class TimelineInternal {
public:
    // Due at the `frames`-th pass after posting; 0 and 1 both mean the next pass.
    ActionToken Post(int frames, std::function<void()> action);
    template <class TArgs>
    ActionToken Post(int frames, std::type_identity_t<std::function<void(TArgs)>> action, TArgs arg) {
        return Append(std::make_shared<TimelineEntryArgs<TArgs>>(TimeMode::Frames, FrameState(frames),
                                                                 std::move(action), std::move(arg)));
    }
    // Due at the first pass whose deltas since posting reach `delay` seconds of scaled or unscaled time.
    ActionToken Post(float delay, std::function<void()> action, bool unscaled);
    template <class TArgs>
    ActionToken Post(float delay, std::type_identity_t<std::function<void(TArgs)>> action, TArgs arg, bool unscaled) {
        return Append(std::make_shared<TimelineEntryArgs<TArgs>>(GetTimeMode(unscaled), TimeState(delay),
                                                                 std::move(action), std::move(arg)));
    }

    static TimeMode GetTimeMode(bool unscaled) { return unscaled ? TimeMode::Unscaled : TimeMode::Scaled; }

    // Clock back to zero; pending entries are dropped without running and without being flagged cancelled.
    void Restart();

    // One pass: advance the clock by `delta`, then walk the entries newest first, dropping cancelled ones and
    // running and dropping due ones. Entries posted during the pass wait for the next one. An action that throws
    // is logged and dropped like one that ran; the walk goes on.
    void Update(const CurrentTime& delta);

    const CurrentTime& time() const { return _time; }

private:
    TimelineEntryState FrameState(int frames) const;
    TimelineEntryState TimeState(float delay) const;
    ActionToken Append(std::shared_ptr<TimelineEntry> entry);

    CurrentTime _time;
    std::vector<std::shared_ptr<TimelineEntry>> _entries;
};

} // namespace Halvo::Core::Asyncs::Internal
