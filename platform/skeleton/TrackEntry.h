#pragma once

#include "platform/engine/Signal.h"

#include <string>

namespace Engine::Skeleton {

class AnimationState;

// One animation played on a track of an AnimationState. Owned by the state: a pointer to it is valid until the
// entry is replaced or its track cleared, so use it right away (set its time, connect to onComplete).
class TrackEntry {
public:
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const std::string& animationName() const { return _animation; }
    int trackIndex() const { return _track; }
    // One pass of the animation, in seconds.
    float duration() const { return _duration; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Seconds played since the entry started (its play position may be set, also before it starts).
    float trackTime() const { return _trackTime; }
    void SetTrackTime(float seconds) { _trackTime = seconds; }
    // The position within the animation: trackTime wrapped into one pass when looping, else held at the end.
    float animationTime() const;
    // Multiplies the state's time for this entry; 1 by default. Negative throws.
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    // For a queued entry, when it starts (see AnimationState::AddAnimation).
    float delay() const { return _delay; }
    // True once the entry reached its duration.
    bool isComplete() const { return _completions > 0; }

    // Raised, during the state's update, each time the entry reaches the end of a pass: once for an entry that
    // doesn't loop, at every pass for one that does (once per update at most).
    Engine::Signal<TrackEntry&>& onComplete() { return _complete; }

private:
    friend class AnimationState;
    TrackEntry(int track, std::string animation, float duration, bool loop, float delay)
        : _animation(std::move(animation))
        , _track(track)
        , _duration(duration)
        , _loop(loop)
        , _delay(delay) {}

    std::string _animation;
    int _track;
    float _duration;
    bool _loop;
    float _delay;
    float _trackTime = 0.0f;
    float _timeScale = 1.0f;
    int _completions = 0;
    Engine::Signal<TrackEntry&> _complete;
};

} // namespace Engine::Skeleton
