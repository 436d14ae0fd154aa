#pragma once

#include "game/player/BasePlayerProfileInfo.h"

#include <cstdint>

namespace Game::Buffs {

// The swamp bubble's counter over the hero: hits left to absorb, shown while Enable holds.
class SwampBubbleProfileInfo : public Player::BasePlayerProfileInfo {
public:
    explicit SwampBubbleProfileInfo(std::int32_t count)
        : Count(count) {}

    std::int32_t Count = 0;
};

} // namespace Game::Buffs
