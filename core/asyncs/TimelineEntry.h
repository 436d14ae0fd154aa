#pragma once

#include "core/asyncs/CurrentTime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace Halvo::Core::Asyncs::Internal {

// When an entry was posted and when it comes due; fixed at posting.
struct TimelineEntryState {
    CurrentTime start;
    std::uint64_t delay = 0; // frames for frame posts, 1/65535 s for time posts
    CurrentTime expire;      // start + delay on all three counters; only the entry's mode's counter is compared

    static TimelineEntryState After(const CurrentTime& start, std::uint64_t delay) {
        return {start, delay, start + CurrentTime{delay, delay, delay}};
    }
};

// One posted action of a timeline queue. Shared by the queue and the action's token.
class TimelineEntry {
public:
    TimelineEntry(TimeMode mode, TimelineEntryState state)
        : _mode(mode)
        , _state(state) {}
    virtual ~TimelineEntry() = default;
    TimelineEntry(const TimelineEntry&) = delete;
    TimelineEntry& operator=(const TimelineEntry&) = delete;

    bool invoked() const { return _invoked; }
    bool cancelled() const { return _cancelled; }
    TimeMode mode() const { return _mode; }
    const TimelineEntryState& state() const { return _state; }

    // Runs the action; `invoked` is set afterwards, also when the action throws (it ran, and never runs again).
    void Invoke() {
        try {
            OnInvoke();
        } catch (...) {
            _invoked = true;
            throw;
        }
        _invoked = true;
    }
    void Cancel() {
        if (!_cancelled && _queueCancels)
            ++*_queueCancels;
        _cancelled = true;
    }

    // Scaled, Unscaled, Frames: the chosen counter has reached expiry (unsigned comparison). Any other mode: true.
    bool IsExpired(const CurrentTime& currentTime) const {
        switch (_mode) {
        case TimeMode::Scaled:
        case TimeMode::Unscaled:
        case TimeMode::Frames:
            return currentTime.GetTime(_mode) >= _state.expire.GetTime(_mode);
        default:
            return true;
        }
    }

protected:
    virtual void OnInvoke() = 0;

private:
    friend class TimelineInternal;

    bool _invoked = false;
    bool _cancelled = false;
    TimeMode _mode;
    TimelineEntryState _state;
    // While queued: the queue's count of cancels since its last pass, so a pass looks for cancelled entries only
    // when there are some. Null once the entry has left its queue.
    std::size_t* _queueCancels = nullptr;
};

class TimelineEntryVoid final : public TimelineEntry {
public:
    TimelineEntryVoid(TimeMode mode, TimelineEntryState state, std::function<void()> action)
        : TimelineEntry(mode, state)
        , _action(std::move(action)) {}

protected:
    void OnInvoke() override {
        if (_action)
            _action();
    }

private:
    std::function<void()> _action;
};

// Holds its argument from posting until the entry is dropped.
template <class TArgs> class TimelineEntryArgs final : public TimelineEntry {
public:
    TimelineEntryArgs(TimeMode mode, TimelineEntryState state, std::function<void(TArgs)> action, TArgs args)
        : TimelineEntry(mode, state)
        , _action(std::move(action))
        , _args(std::move(args)) {}

protected:
    void OnInvoke() override {
        if (_action)
            _action(_args);
    }

private:
    std::function<void(TArgs)> _action;
    TArgs _args;
};

} // namespace Halvo::Core::Asyncs::Internal
