#include "game/level/traps/LevelTrap.h"

#include "game/shared/CameraCulledObject.h"
#include "platform/engine/SceneObject.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Game::Traps {

void LevelTrap::AddCullingMarker() {
    sceneObject().GetOrAddComponent<GameCamera::CameraCulledObject>();
}

void LevelTrap::PlayOnTrack(Engine::Skeleton::SkeletonAnimation* skeleton, std::string_view animation, bool loop) {
    if (skeleton && skeleton->state())
        skeleton->state()->SetAnimation(1, animation, loop);
}

} // namespace Game::Traps
