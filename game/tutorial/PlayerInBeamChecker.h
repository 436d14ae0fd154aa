#pragma once

#include "game/tutorial/PlayerStateChecker.h"

namespace Game::Tutorial {

// True while the hero moves along a beam.
class PlayerInBeamChecker : public PlayerStateChecker {
public:
    bool Check() override {
        const Player::Player* player = _player.Get();
        return player && player->IsBeam;
    }
};

} // namespace Game::Tutorial
