#pragma once

#include "game/utilites/statemachine/State.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// The hit reaction: the hero stands still with its controls off for _delay seconds of game time.
class ReceiveDamageState : public Utilites::StateMachine::State<Player> {
public:
    explicit ReceiveDamageState(Player& owner)
        : State(owner) {}

    bool Ready() const override { return _time < 0.0f; }
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    float _delay = 0.5f;
    float _time = 0.5f;
};

} // namespace Game::Player::PlayerStateMachine
