#include "core/asyncs/TimelineInternal.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace Halvo::Core::Asyncs::Internal {

TimelineInternal::~TimelineInternal() {
    DropAll();
}

ActionToken TimelineInternal::Post(int frames, std::function<void()> action) {
    return Append(std::make_shared<TimelineEntryVoid>(TimeMode::Frames, FrameState(frames), std::move(action)));
}

ActionToken TimelineInternal::Post(float delay, std::function<void()> action, bool unscaled) {
    return Append(std::make_shared<TimelineEntryVoid>(GetTimeMode(unscaled), TimeState(delay), std::move(action)));
}

void TimelineInternal::Restart() {
    _time = {};
    DropAll();
}

void TimelineInternal::Update(const CurrentTime& delta) {
    _time = _time + delta;
    if (_cancels > 0)
        DropCancelled();
    // Everything due is taken out before any action runs: what an action posts waits for the next pass.
    std::vector<Pending> due;
    due.swap(_due);
    for (std::size_t mode = 0; mode < _heaps.size(); ++mode) {
        auto& heap = _heaps[mode];
        const auto timeMode = static_cast<TimeMode>(mode);
        const bool compares =
            timeMode == TimeMode::Scaled || timeMode == TimeMode::Unscaled || timeMode == TimeMode::Frames;
        const std::uint64_t now = compares ? _time.GetTime(timeMode) : std::numeric_limits<std::uint64_t>::max();
        while (!heap.empty() && heap.front().expire <= now) {
            std::pop_heap(heap.begin(), heap.end(), ExpiresLater);
            heap.back().entry->_queueCancels = nullptr;
            due.push_back(std::move(heap.back()));
            heap.pop_back();
        }
    }
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.sequence > b.sequence; });
    for (auto& pending : due) {
        // Dropped right after it ran, as an entry that leaves the queue goes.
        auto entry = std::move(pending.entry);
        if (entry->cancelled())
            continue;
        try {
            entry->Invoke();
        } catch (...) {
            // Kept queued, a faulty action would fail again on every pass.
            Runtime::Log::Exception(std::current_exception());
        }
    }
    due.clear();
    if (_due.empty())
        _due.swap(due);
}

TimelineEntryState TimelineInternal::FrameState(int frames) const {
    return TimelineEntryState::After(_time, frames > 0 ? static_cast<std::uint64_t>(frames) : 0);
}

TimelineEntryState TimelineInternal::TimeState(float delay) const {
    return TimelineEntryState::After(_time, delay > 0 ? CurrentTime::FromSeconds(delay) : 0);
}

ActionToken TimelineInternal::Append(std::shared_ptr<TimelineEntry> entry) {
    entry->_queueCancels = &_cancels;
    auto& heap = Heap(entry->mode());
    heap.push_back({entry->state().expire.GetTime(entry->mode()), _nextSequence++, entry});
    std::push_heap(heap.begin(), heap.end(), ExpiresLater);
    return ActionToken(std::move(entry));
}

// Entries leave the heaps before any of them goes: an action's captures may post again as they are destroyed.
void TimelineInternal::DropCancelled() {
    std::vector<std::shared_ptr<TimelineEntry>> dropped;
    for (auto& heap : _heaps) {
        const auto before = dropped.size();
        for (auto& pending : heap) {
            if (!pending.entry->cancelled())
                continue;
            pending.entry->_queueCancels = nullptr;
            dropped.push_back(std::move(pending.entry));
        }
        if (dropped.size() == before)
            continue;
        std::erase_if(heap, [](const Pending& pending) { return pending.entry == nullptr; });
        std::make_heap(heap.begin(), heap.end(), ExpiresLater);
    }
    _cancels = 0;
}

void TimelineInternal::DropAll() {
    auto dropped = std::exchange(_heaps, {});
    _cancels = 0;
    // Tokens may outlive the queue: they must no longer count their cancels into it.
    for (auto& heap : dropped)
        for (auto& pending : heap)
            pending.entry->_queueCancels = nullptr;
}

} // namespace Halvo::Core::Asyncs::Internal
