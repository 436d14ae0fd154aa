#pragma once

#include "game/tutorial/TakeRewardChecker.h"

namespace Game::Tutorial {

// True once the spawned reward has been taken.
class EndTakeRewardChecker : public TakeRewardChecker {
public:
    bool Check() override {
        const Level::RewardObject* reward = _rewardObject.Get();
        return reward && reward->IsDestroyed();
    }
};

} // namespace Game::Tutorial
