#include "game/level/traps/LevelTrap.h"

#include "platform/skeleton/SkeletonAnimation.h"

namespace Game::Traps {

void LevelTrap::PlayOnTrack(Engine::Skeleton::SkeletonAnimation* skeleton, std::string_view animation, bool loop) {
    if (skeleton && skeleton->state())
        skeleton->state()->SetAnimation(1, animation, loop);
}

} // namespace Game::Traps
