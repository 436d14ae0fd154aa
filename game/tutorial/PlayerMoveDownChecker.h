#pragma once

#include "game/tutorial/PlayerStateChecker.h"

namespace Game::Tutorial {

// True while the hero is asked to jump down through what it stands on.
class PlayerMoveDownChecker : public PlayerStateChecker {
public:
    bool Check() override {
        const Player::Player* player = _player.Get();
        return player && player->JumpOff;
    }
};

} // namespace Game::Tutorial
