#pragma once

#include "game/utilites/statemachine/State.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// In the air on the way up. Entered from the ground (Enter), from a beam or a hang point with the hook impulse
// (Enter(impulse)), off a wall (EnterFromSlideOnWall: no steering, the hero turns around after a delay), or
// without any push (FlyEnter).
class JumpState : public Utilites::StateMachine::State<Player> {
public:
    explicit JumpState(Player& owner)
        : State(owner) {}

    void Enter() override;
    void Enter(float impulse);
    void EnterFromSlideOnWall();
    void FlyEnter();
    void Update() override;
    void Exit() override;
    void FlyExit();
    // A jump onto a ledge: the hero keeps AccelerateJumpOn of horizontal speed while it lasts.
    void SetJumpOn(bool jumpOn) { _jumpOn = jumpOn; }

private:
    // The ground and hook jumps: the vertical speed is dropped before the impulse.
    void Start(float impulse);
    // What every entry does to the body first.
    void Lift();

    bool _sideJump = false;
    bool _jumpOn = false;
};

} // namespace Game::Player::PlayerStateMachine
