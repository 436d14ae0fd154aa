#pragma once

#include "game/utilites/statemachine/State.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// On a wall: the hero presses against it for TimeHangupBeforSlide seconds, then slides down at SpeedOnWall with
// the slide gravity. Ground steering is blocked both ways while it lasts.
class SlideOnWallState : public Utilites::StateMachine::State<Player> {
public:
    // How long after the start a wall jump or a drop is accepted.
    static constexpr float ReadyDelay = 0.08f;

    explicit SlideOnWallState(Player& owner)
        : State(owner) {}

    bool Ready() const override;
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    float _timeStart = 0.0f;
};

} // namespace Game::Player::PlayerStateMachine
