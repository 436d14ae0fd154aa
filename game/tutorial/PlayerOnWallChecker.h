#pragma once

#include "game/player/PlayerEnums.h"
#include "game/tutorial/PlayerStateChecker.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// True while the hero slides down a wall on the `_moveType` side: a flipped hero faces left.
class PlayerOnWallChecker : public PlayerStateChecker {
public:
    bool Check() override {
        const Player::Player* player = _player.Get();
        return player && player->IsSlideOnWallState &&
               (player->IsFliped ? _moveType == Player::MoveType::Left : _moveType == Player::MoveType::Right);
    }

    HALVO_FIELDS_DERIVED(PlayerOnWallChecker, PlayerStateChecker, HALVO_FIELD(_moveType, "_moveType"))

private:
    Player::MoveType _moveType = Player::MoveType::Left;
};

} // namespace Game::Tutorial
