#pragma once

#include "game/player/GroundSettle.h"
#include "game/utilites/statemachine/State.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// Standing: once on the ground the body turns kinematic, and after LandedTime the hero has landed and the state
// does nothing more per frame.
class IdleState : public Utilites::StateMachine::State<Player> {
public:
    explicit IdleState(Player& owner)
        : State(owner) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    GroundSettle _settle;
};

} // namespace Game::Player::PlayerStateMachine
