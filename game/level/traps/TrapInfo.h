#pragma once

namespace Game::Traps {

// What the mode hands a trap at the mission's start: its damage, the table's times the mission's trap factor.
struct TrapInfo {
    explicit TrapInfo(float damage)
        : Damage(damage) {}

    float Damage;
};

} // namespace Game::Traps
