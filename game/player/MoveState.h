#pragma once

#include "game/utilites/statemachine/State.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// Running on the ground at Speed in the stick's direction.
class MoveState : public Utilites::StateMachine::State<Player> {
public:
    explicit MoveState(Player& owner)
        : State(owner) {}

    void Enter() override;
    void Update() override;
    void Exit() override;
};

} // namespace Game::Player::PlayerStateMachine
