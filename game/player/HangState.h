#pragma once

#include "game/utilites/statemachine/State.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// Hanging at a hook point: the body turns kinematic and is pulled onto the hang point in 1 / AdjustSpeed seconds,
// following the point when it moves. Ready once the pull is over.
class HangState : public Utilites::StateMachine::State<Player> {
public:
    explicit HangState(Player& owner)
        : State(owner) {}

    bool Ready() const override { return _t >= 1.0f; }
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    float _t = 0.0f;
};

} // namespace Game::Player::PlayerStateMachine
