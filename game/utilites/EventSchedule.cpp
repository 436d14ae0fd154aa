/*
 * A single coroutine walks the sequences in order, choosing an event, raising it and waiting at
 * each step. Enabling the component totals the weights and starts the walk at the first sequence;
 * disabling it stops the walk at once. SetEnable(false) is gentler: it only sets a flag, which the
 * coroutine reads once the last sequence has had its wait.
 */
#include "game/utilites/EventSchedule.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace Game::Utilites {
namespace {

// A negative weight is authored by mistake; it counts as never chosen.
std::int64_t Counted(const EventDescription& description) {
    return std::max<std::int64_t>(description.Weight, 0);
}

} // namespace

void EventSchedule::SetEnable(bool enable) {
    if (!enable) {
        _disableOnFinish = true;
        return;
    }
    if (!enabled())
        SetEnabled(true);
    // Needed for a schedule that is already running, where OnEnable does not come again to clear a
    // requested finish.
    _disableOnFinish = false;
}

void EventSchedule::OnEnable() {
    _disableOnFinish = false;
    SumWeights();
    StartCoroutine(SendEvents(0));
}

void EventSchedule::OnDisable() {
    StopAllCoroutines();
}

// The authored weights stay as they are: every enabling draws with the same odds.
void EventSchedule::SumWeights() {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    for (std::size_t i = 0; i < _eventSequence.size(); ++i) {
        std::int64_t total = 0;
        for (const EventDescription& description : _eventSequence[i].Events) {
            if (description.Weight < 0)
                Runtime::Log::Error("EventSchedule '" + name() + "': sequence " + std::to_string(i) +
                                    " has a negative weight " + std::to_string(description.Weight) +
                                    "; that event is never chosen");
            // Summing in 64 bits and capping at each step keeps the total within the 32-bit
            // SummWeight it is cast to below.
            total = std::min(total + Counted(description), kMax);
        }
        if (total == kMax)
            Runtime::Log::Error("EventSchedule '" + name() + "': the weights of sequence " + std::to_string(i) +
                                " exceed " + std::to_string(kMax) + "; the last events are drawn less often");
        _eventSequence[i].SummWeight = static_cast<std::int32_t>(total);
    }
}

const EventDescription* EventSchedule::Choose(const EventSequence& sequence) {
    if (sequence.Events.empty())
        return nullptr;
    Runtime::Random& random = _random ? *_random : Runtime::Random::Shared();
    const std::int64_t res = sequence.SummWeight > 0 ? random.Range(0, sequence.SummWeight) : 0;
    std::int64_t runningTotal = 0;
    for (const EventDescription& description : sequence.Events) {
        // Weights 1, 3 and 0 total 4: a draw of 0 picks the first event, 1 to 3 the second, and
        // the third is never reached.
        runningTotal += Counted(description);
        if (runningTotal > res)
            return &description;
    }
    // When no weight is above zero the running total stays 0 and never exceeds the draw of 0, so
    // the loop falls through to here.
    return &sequence.Events.front();
}

Engine::Routine EventSchedule::SendEvents(int index) {
    while (index >= 0 && static_cast<std::size_t>(index) < _eventSequence.size()) {
        const EventDescription* chosen = Choose(_eventSequence[static_cast<std::size_t>(index)]);
        if (!chosen)
            co_return;
        Runtime::Random& random = _random ? *_random : Runtime::Random::Shared();
        const double wait =
            chosen->RandomDuration ? random.Range(chosen->MinDuration, chosen->MaxDuration) : chosen->Duration;
        // Last use of `chosen`: a listener may replace the sequences.
        chosen->event().Invoke();
        co_await Engine::WaitForSeconds{wait};
        // The size is read again after the wait, so a list replaced by a shorter one meanwhile
        // counts as walked to its end. With three sequences, index 2 becomes 3, and the schedule
        // finishes or goes back to 0.
        if (static_cast<std::size_t>(++index) >= _eventSequence.size()) {
            if (_disableOnFinish) {
                SetEnabled(false);
                co_return;
            }
            index = 0;
        }
    }
}

} // namespace Game::Utilites
