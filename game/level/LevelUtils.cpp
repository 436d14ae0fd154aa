/*
 * Recognises chests by a numeric range, so the values from CommonChest to LegendaryChest must hold
 * chests only; TournamentModeFoundChest is tested apart.
 */
#include "game/level/LevelUtils.h"

namespace Game::Level {

bool LevelUtils::IsChest(RewardType rewardType) {
    const auto value = static_cast<std::int32_t>(rewardType);
    return (value >= static_cast<std::int32_t>(RewardType::CommonChest) &&
            value <= static_cast<std::int32_t>(RewardType::LegendaryChest)) ||
           rewardType == RewardType::TournamentModeFoundChest;
}

} // namespace Game::Level
