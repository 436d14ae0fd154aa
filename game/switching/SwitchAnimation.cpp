/*
 * Lets the lever and the objects it switches pick and start their animations in the same way.
 */
#include "game/switching/SwitchAnimation.h"

namespace Game::Switching {

void PlaySwitchAnimation(const Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation>& skeletonAnimation,
                         SwittcherState state, const std::string& animationOnName,
                         const std::string& animationOffName) {
    Engine::Skeleton::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    // With no animation state the call just returns, so the caller's remaining switching still
    // goes ahead.
    Engine::Skeleton::AnimationState* animation = skeleton ? skeleton->state() : nullptr;
    if (!animation)
        return;
    animation->SetAnimation(0, state == SwittcherState::On ? animationOnName : animationOffName, false);
}

} // namespace Game::Switching
