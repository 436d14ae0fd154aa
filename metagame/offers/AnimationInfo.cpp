/*
 * Hands the stored clip settings to a skeleton's animation state, either replacing what the track
 * plays or queuing behind it.
 */
#include "metagame/offers/AnimationInfo.h"

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TrackEntry.h"

namespace Metagame::Offers {

Engine::Skeleton::TrackEntry* AnimationInfo::Set(Engine::Skeleton::AnimationState& state) const {
    Engine::Skeleton::TrackEntry* entry = state.SetAnimation(animationTrack, animationName, loop);
    // A null entry is passed on to the caller, who has to check it too.
    if (entry)
        entry->SetTrackTime(time);
    return entry;
}

Engine::Skeleton::TrackEntry* AnimationInfo::Add(Engine::Skeleton::AnimationState& state) const {
    // Only queuing uses the delay; Set ignores it.
    Engine::Skeleton::TrackEntry* entry = state.AddAnimation(animationTrack, animationName, loop, delay);
    if (entry)
        entry->SetTrackTime(time);
    return entry;
}

} // namespace Metagame::Offers
