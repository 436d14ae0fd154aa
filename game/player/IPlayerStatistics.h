#pragma once

#include <cstdint>

namespace Game::Player {

// The mission's counters the hero writes. Implemented by the mission's PlayerStatistics record (mission flow).
class IPlayerStatistics {
public:
    virtual ~IPlayerStatistics() = default;
    // Roll targets met with the action button, and rolls made.
    virtual std::int32_t& PickRollCount() = 0;
    virtual std::int32_t& UseRollCount() = 0;
    // Potions drunk.
    virtual std::int32_t& UseHealCount() = 0;
};

} // namespace Game::Player
