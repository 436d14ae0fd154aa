#pragma once

#include "game/tutorial/PlayerStateChecker.h"

namespace Game::Tutorial {

// True while the hero has a super attack to fire.
class PlayerHasSuperAttackChecker : public PlayerStateChecker {
public:
    bool Check() override {
        const Player::Player* player = _player.Get();
        return player && player->HasSuperAttack();
    }
};

} // namespace Game::Tutorial
