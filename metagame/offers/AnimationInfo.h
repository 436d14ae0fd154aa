#pragma once

#include "platform/runtime/Record.h"

#include <string>

namespace Engine::Skeleton {
class AnimationState;
class TrackEntry;
} // namespace Engine::Skeleton

namespace Metagame::Offers {

// One animation a character preview plays: on which track, looping or not, from which position in the clip, and
// for a queued one how long after the entry before it.
struct AnimationInfo {
    std::string animationName;
    int animationTrack = 0;
    bool loop = false;
    // Seconds into the clip at which it starts.
    float time = 0.0f;
    // Seconds, for an entry queued after another.
    float delay = 0.0f;

    // Plays in place of whatever plays on the track. The started entry, or nullptr for a clip the skeleton lacks.
    Engine::Skeleton::TrackEntry* Set(Engine::Skeleton::AnimationState& state) const;
    // Queues after the track's last entry with `delay`.
    Engine::Skeleton::TrackEntry* Add(Engine::Skeleton::AnimationState& state) const;

    HALVO_FIELDS(AnimationInfo, HALVO_FIELD(animationName, "animationName"),
                 HALVO_FIELD(animationTrack, "animationTrack"), HALVO_FIELD(loop, "loop"), HALVO_FIELD(time, "time"),
                 HALVO_FIELD(delay, "delay"))
};

} // namespace Metagame::Offers
