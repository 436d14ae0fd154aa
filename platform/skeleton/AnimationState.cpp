/*
 * Keeps a map of tracks, each with a current entry and a queue behind it. SetAnimation and
 * AddAnimation fill the tracks; Update advances each one, emits its completion and then moves a
 * due queued entry up. Listeners run in the middle of Update and may change the tracks, so entries
 * dropped meanwhile are parked in _retired until it ends.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/runtime/Log.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine::Skeleton {

AnimationState::AnimationState(SkeletonData& data)
    : _data(&data) {}

std::unique_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view animation, bool loop,
                                                     float delay) const {
    if (track < 0)
        throw std::out_of_range("AnimationState: track indices start at 0");
    const AnimationData* found = _data->FindAnimation(animation);
    if (!found) {
        Runtime::Log::Warning("Skeleton: no animation '" + std::string(animation) + "'; track " +
                              std::to_string(track) + " is left as it was");
        return nullptr;
    }
    return std::unique_ptr<TrackEntry>(new TrackEntry(track, found->name, found->duration, loop, delay));
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    return _tracks[track];
}

// Outside an update the entry is destroyed on return; during one it is kept, since UpdateTrack or
// a listener may still be using it.
void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) {
    if (entry && _updating)
        _retired.push_back(std::move(entry));
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    // Created before the track is cleared, so an unknown name leaves the track untouched.
    auto entry = NewEntry(track, animation, loop, 0.0f);
    if (!entry)
        return nullptr;
    ClearTrack(track);
    Track& target = TrackAt(track);
    target.current = std::move(entry);
    return target.current.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    auto entry = NewEntry(track, animation, loop, delay);
    if (!entry)
        return nullptr;
    Track& target = TrackAt(track);
    TrackEntry* added = entry.get();
    if (!target.current)
        target.current = std::move(entry);
    else
        target.queue.push_back(std::move(entry));
    return added;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.current.get();
}

void AnimationState::ClearTrack(int track) {
    auto found = _tracks.find(track);
    if (found == _tracks.end())
        return;
    Retire(std::move(found->second.current));
    for (auto& queued : found->second.queue)
        Retire(std::move(queued));
    _tracks.erase(found);
}

void AnimationState::ClearTracks() {
    while (!_tracks.empty())
        ClearTrack(_tracks.begin()->first);
}

void AnimationState::SetTimeScale(float scale) {
    if (scale < 0.0f)
        throw std::invalid_argument("AnimationState::SetTimeScale: the scale must be 0 or more");
    _timeScale = scale;
}

void AnimationState::Update(float deltaTime) {
    if (_updating)
        throw std::logic_error("AnimationState::Update: called from a completion listener; don't update from one");
    _updating = true;
    // Indices are copied because a listener may add or erase tracks while the loop runs. A track
    // whose index is new first advances on the next update.
    std::vector<int> indices;
    for (const auto& [index, _] : _tracks)
        indices.push_back(index);
    try {
        for (int index : indices)
            UpdateTrack(index, deltaTime);
    } catch (...) {
        // A throwing listener must not leave the flag set, or every later Update would throw.
        _updating = false;
        _retired.clear();
        throw;
    }
    _updating = false;
    _retired.clear();
}

void AnimationState::UpdateTrack(int index, float deltaTime) {
    auto found = _tracks.find(index);
    if (found == _tracks.end() || !found->second.current)
        return;
    TrackEntry* entry = found->second.current.get();
    const float before = entry->_trackTime;
    entry->_trackTime += deltaTime * _timeScale * entry->_timeScale;
    const float after = entry->_trackTime;
    const float duration = entry->_duration;
    bool completed = false;
    // A loop completes when the time crosses a multiple of the duration: at 1.2 s, going from 1.0
    // to 1.5 raises the floor from 0 to 1. A step over several multiples still completes once, and
    // a zero duration completes on every update. Without looping, the completion count limits it
    // to one.
    if (entry->_loop)
        completed = duration <= 0.0f || std::floor(before / duration) < std::floor(after / duration);
    else
        completed = entry->_completions == 0 && after >= duration;
    if (completed) {
        ++entry->_completions;
        entry->_complete.Emit(*entry);
    }

    // A listener may have replaced or cleared the track.
    found = _tracks.find(index);
    // Comparing addresses is reliable because a replaced entry is still alive in _retired, so a
    // new one can't have taken its address.
    if (found == _tracks.end() || found->second.current.get() != entry || found->second.queue.empty())
        return;
    const TrackEntry& next = *found->second.queue.front();
    // With a duration of 2, a delay of -0.5 starts the next entry at 1.5, 0 at 2 and 3 at 3. Time
    // past that point isn't carried over, and at most one queued entry moves up per update.
    const float startsAt = next._delay > 0.0f ? next._delay : duration + next._delay;
    if (entry->_trackTime < startsAt)
        return;
    Retire(std::move(found->second.current));
    found->second.current = std::move(found->second.queue.front());
    found->second.queue.pop_front();
}

} // namespace Engine::Skeleton
