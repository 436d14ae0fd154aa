/*
 * Resets a mission's record by assigning a fresh one over it and carrying the level id across.
 */
#include "data/global/PlayerStatistics.h"

#include "core/time/GameDateTime.h"

#include <utility>

namespace Game::Statistics {

void PlayerStatistics::Clear() {
    // Taken out first, because the assignment below replaces every field.
    std::string levelID = std::move(LevelID);
    *this = PlayerStatistics();
    LevelID = std::move(levelID);
    HeroType = Metagame::HeroType::Unknown;
    StartDateTime = Halvo::Core::TimeUtils::GameDateTime::Now();
}

} // namespace Game::Statistics
