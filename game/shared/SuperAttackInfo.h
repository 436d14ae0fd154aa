#pragma once

#include <cstdint>

namespace Game::Player {

// What the HUD shows of the super attack or the player helper: whether it can be used and the charges left.
struct SuperAttackInfo {
    bool ReadyAttack = false;
    std::int32_t Count = 0;

    friend bool operator==(const SuperAttackInfo&, const SuperAttackInfo&) = default;
};

} // namespace Game::Player
