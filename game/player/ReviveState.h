#pragma once

#include "game/player/BaseSelfFinishedState.h"

namespace Game::Player::PlayerStateMachine {

// The hero gets up after a resurrection: controls off and enemies passing through until the clip ends.
class ReviveState : public BaseSelfFinishedState {
public:
    explicit ReviveState(Player& owner);

    void Enter() override;
    void Exit() override;
};

} // namespace Game::Player::PlayerStateMachine
