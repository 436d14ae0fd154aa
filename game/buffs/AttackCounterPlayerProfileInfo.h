#pragma once

#include "game/player/BasePlayerProfileInfo.h"

#include <cstdint>

namespace Game::Buffs {

// A hit counter over the hero, of the same shape as the other profile records; nothing makes or reads it yet.
class AttackCounterPlayerProfileInfo : public Player::BasePlayerProfileInfo {
public:
    explicit AttackCounterPlayerProfileInfo(std::int32_t count)
        : Count(count) {}

    std::int32_t Count = 0;
};

} // namespace Game::Buffs
