#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine::Skeleton {

// Which animation plays on each track and how far it has come; animations are names and durations here, so
// playing one only keeps its time and raises its completion. Tracks are numbered from 0 (the game plays on 0).
class AnimationState {
public:
    explicit AnimationState(SkeletonData& data);

    // Plays the animation on the track from its start, replacing what played and what was queued there. An
    // unknown name logs a warning, returns nullptr and leaves the track as it was. A negative track throws.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    // Queues the animation after the track's last entry: it starts on the update at which the entry before it
    // has played `delay` seconds, or with `delay` <= 0 its duration plus `delay`; it then starts from its own
    // track time (0 unless set). On an empty track it plays at once. Unknown names as for SetAnimation.
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    // nullptr when nothing plays there.
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Multiplies the time of every track; 1 by default. Negative throws.
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // Advances every track by deltaTime × timeScale × the entry's own scale: completions, then queued
    // entries that are due. A completion listener may set or clear animations.
    void Update(float deltaTime);

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };

    std::unique_ptr<TrackEntry> NewEntry(int track, std::string_view animation, bool loop, float delay) const;
    Track& TrackAt(int track);
    void Retire(std::unique_ptr<TrackEntry> entry);
    void UpdateTrack(int index, float deltaTime);

    Engine::ObjectRef<SkeletonData> _data;
    std::map<int, Track> _tracks;
    // Entries replaced during an update live until it ends: a listener may replace the entry it hears from.
    std::vector<std::unique_ptr<TrackEntry>> _retired;
    bool _updating = false;
    float _timeScale = 1.0f;
};

} // namespace Engine::Skeleton
