#pragma once

#include "game/player/GroundSettle.h"
#include "game/utilites/statemachine/State.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// Stunned: the hero falls to the ground, settles for LandedTime and stays until its stun flag clears.
class StunState : public Utilites::StateMachine::State<Player> {
public:
    explicit StunState(Player& owner)
        : State(owner) {}

    bool Ready() const override;
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    GroundSettle _settle;
};

} // namespace Game::Player::PlayerStateMachine
