#pragma once

#include "game/switching/SwittcherState.h"
#include "platform/engine/ObjectRef.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>

namespace Game::Switching {

// Plays the On or Off animation once on track 0; a missing or unbuilt skeleton plays nothing.
void PlaySwitchAnimation(const Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation>& skeletonAnimation,
                         SwittcherState state, const std::string& animationOnName, const std::string& animationOffName);

} // namespace Game::Switching
