#include "core/asyncs/TimelineInternal.h"

#include "platform/runtime/Log.h"

#include <exception>

namespace Halvo::Core::Asyncs::Internal {

ActionToken TimelineInternal::Post(int frames, std::function<void()> action) {
    return Append(std::make_shared<TimelineEntryVoid>(TimeMode::Frames, FrameState(frames), std::move(action)));
}

ActionToken TimelineInternal::Post(float delay, std::function<void()> action, bool unscaled) {
    return Append(std::make_shared<TimelineEntryVoid>(GetTimeMode(unscaled), TimeState(delay), std::move(action)));
}

void TimelineInternal::Restart() {
    _time = {};
    _entries.clear();
}

void TimelineInternal::Update(const CurrentTime& delta) {
    _time = _time + delta;
    // Backwards by index: entries appended by an action lie beyond the walk.
    for (auto index = _entries.size(); index-- > 0;) {
        auto entry = _entries[index];
        if (!entry->cancelled() && !entry->IsExpired(_time))
            continue;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
        if (entry->cancelled())
            continue;
        try {
            entry->Invoke();
        } catch (...) {
            // Kept queued, a faulty action would fail again on every pass.
            Runtime::Log::Exception(std::current_exception());
        }
    }
}

TimelineEntryState TimelineInternal::FrameState(int frames) const {
    return TimelineEntryState::After(_time, frames > 0 ? static_cast<std::uint64_t>(frames) : 0);
}

TimelineEntryState TimelineInternal::TimeState(float delay) const {
    return TimelineEntryState::After(_time, delay > 0 ? CurrentTime::FromSeconds(delay) : 0);
}

ActionToken TimelineInternal::Append(std::shared_ptr<TimelineEntry> entry) {
    _entries.push_back(entry);
    return ActionToken(std::move(entry));
}

} // namespace Halvo::Core::Asyncs::Internal
