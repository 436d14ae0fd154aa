#pragma once

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Enum.h"

#include <cstdint>
#include <variant>

namespace UI::Elements {

// What the HUD's bomb button shows.
enum class BombState : std::int32_t { Empty = 0, ReadyToUse = 1, Aiming = 2, Colldown = 3, HavntEnemies = 4 };
HALVO_ENUM(BombState, Empty, ReadyToUse, Aiming, Colldown, HavntEnemies)

// Which record a bomb-button refresh carries: State with a StateRefresher, Cooldown with a CooldownBombRefresher.
enum class RefreshType : std::int32_t { State = 0, Cooldown = 1 };
HALVO_ENUM(RefreshType, State, Cooldown)

struct StateRefresher {
    BombState State = BombState::Empty;
    friend bool operator==(const StateRefresher&, const StateRefresher&) = default;
};

// The bombs left and, with a cooldown, how long the button stays unusable.
struct CooldownBombRefresher {
    std::int32_t PointCount = 0;
    float PointCooldown = 0.0f;
    bool WithCooldown = false;
    friend bool operator==(const CooldownBombRefresher&, const CooldownBombRefresher&) = default;
};

// What the heal button shows: the potions left and, with a cooldown, how long it stays unusable.
struct CooldownHealRefresher {
    std::int32_t PointCount = 0;
    float PointCooldown = 0.0f;
    bool WithCooldown = false;
    friend bool operator==(const CooldownHealRefresher&, const CooldownHealRefresher&) = default;
};

using BombButtonRecord = std::variant<StateRefresher, CooldownBombRefresher>;
// The battle HUD's bomb-button refresh.
using RefreshBombButtonAction = Runtime::Delegate<void(RefreshType, const BombButtonRecord&)>;

} // namespace UI::Elements
