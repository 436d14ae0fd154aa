#pragma once

#include "game/player/BaseSelfFinishedState.h"

namespace Game::Player::PlayerStateMachine {

// The super attack: plays through the attack animation state with the settings' super-attack index, blocks
// damage to the hero and stamina spending while it runs, and ends with its clip. Entering takes one charge.
class SuperAttackState : public BaseSelfFinishedState {
public:
    explicit SuperAttackState(Player& owner);

    void Enter() override;
    void Exit() override;
};

} // namespace Game::Player::PlayerStateMachine
