#pragma once

#include "game/shared/RewardType.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"

namespace UI::Elements {

// A pooled reward icon that flies from a world point to its HUD counter. Implemented by RewardView (reward views,
// issue P2).
class IRewardView {
public:
    virtual ~IRewardView() = default;
    // `finishEffectAction` runs when the icon lands; the view does not hide itself.
    virtual void Play(Game::Level::RewardType rewardType, Engine::Vector3 start,
                      Runtime::Delegate<void()> finishEffectAction) = 0;
};

} // namespace UI::Elements
