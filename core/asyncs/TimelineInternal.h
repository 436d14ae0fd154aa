#pragma once

#include "core/asyncs/ActionToken.h"
#include "core/asyncs/CurrentTime.h"
#include "core/asyncs/TimelineEntry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Halvo::Core::Asyncs::Internal {

// One timeline queue: its clock and its pending entries. Main thread only.
// Negative frame counts and delays are taken as 0 (due at the next pass): unsigned wrap-around would make them
// due at once or practically never, depending on how long the queue has run.
class TimelineInternal {
public:
    TimelineInternal() = default;
    ~TimelineInternal();
    TimelineInternal(const TimelineInternal&) = delete;
    TimelineInternal& operator=(const TimelineInternal&) = delete;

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

    // One pass: advance the clock by `delta`, drop the cancelled entries, then run and drop the due ones, newest
    // post first. Entries posted during the pass wait for the next one; one cancelled during the pass before its
    // turn does not run. An action that throws is logged and dropped like one that ran; the pass goes on.
    void Update(const CurrentTime& delta);

    const CurrentTime& time() const { return _time; }

private:
    TimelineEntryState FrameState(int frames) const;
    TimelineEntryState TimeState(float delay) const;
    ActionToken Append(std::shared_ptr<TimelineEntry> entry);

    // An entry in the heap of its mode's counter, earliest expiry on top; `sequence` orders the posts.
    struct Pending {
        std::uint64_t expire;
        std::uint64_t sequence;
        std::shared_ptr<TimelineEntry> entry;
    };
    static bool ExpiresLater(const Pending& a, const Pending& b) { return a.expire > b.expire; }
    std::vector<Pending>& Heap(TimeMode mode) { return _heaps[static_cast<std::size_t>(mode)]; }
    void DropCancelled();
    void DropAll();

    CurrentTime _time;
    // Indexed by TimeMode. A pass pops only what is due, so its cost follows the due entries, not the pending ones.
    std::array<std::vector<Pending>, 4> _heaps;
    std::vector<Pending> _due; // the pass's due entries; kept for its capacity
    std::uint64_t _nextSequence = 0;
    std::size_t _cancels = 0;
};

} // namespace Halvo::Core::Asyncs::Internal
