#pragma once

#include "game/shared/RewardType.h"

namespace Game::Level {

class LevelUtils {
public:
    // The five chest grades and the chest found in the tournament's find-the-chest mode.
    static bool IsChest(RewardType rewardType);
};

} // namespace Game::Level
