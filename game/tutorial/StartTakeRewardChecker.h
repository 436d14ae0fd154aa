#pragma once

#include "game/tutorial/TakeRewardChecker.h"

namespace Game::Tutorial {

// True while the hero is inside the spawned reward's zone.
class StartTakeRewardChecker : public TakeRewardChecker {
public:
    bool Check() override {
        const Level::RewardObject* reward = _rewardObject.Get();
        return reward && reward->PlayerInTrigger();
    }
};

} // namespace Game::Tutorial
