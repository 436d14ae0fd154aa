#pragma once

#include "game/utilites/statemachine/State.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// Dead: the hero lies still with the controls off and, after the hero's wait, offers the paid resurrection once.
// Left for the revive state when the hero lives again.
class DeathState : public Utilites::StateMachine::State<Player> {
public:
    explicit DeathState(Player& owner)
        : State(owner) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    bool _showed = false;
    float _time = 0.0f;
};

} // namespace Game::Player::PlayerStateMachine
