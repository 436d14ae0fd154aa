#pragma once

#include "game/player/BasePlayerProfileInfo.h"

#include <cstdint>

namespace Game::Buffs {

// The count the HUD's vampire view shows through its format text; no ability of the battle makes one yet.
class VampirePlayerProfileInfo : public Player::BasePlayerProfileInfo {
public:
    explicit VampirePlayerProfileInfo(std::int32_t count)
        : Count(count) {}

    std::int32_t Count = 0;
};

} // namespace Game::Buffs
