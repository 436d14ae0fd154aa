#pragma once

#include "game/utilites/statemachine/State.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// In the air on the way down, and the landing. A fall faster than the fall-damage speed becomes a fast fall: its
// own animation, a longer landing wait without steering, the crash-landing sound. Landing applies fall damage
// for the fall's highest speed. Ready once landed and the landing wait is over.
class FallState : public Utilites::StateMachine::State<Player> {
public:
    explicit FallState(Player& owner)
        : State(owner) {}

    bool Ready() const override { return _landing && _waitTime <= 0.0f; }
    void Enter() override;
    void Update() override;
    void Exit() override;
    bool HardFalling() const { return _fastFall; }

private:
    void WaitLanding(float dt);
    void Steer();
    void TouchDown();

    float _baseLandingTime = 0.15f;
    float _hardLandingTime = 0.9f;
    float _lastVelocity = 0.0f;
    float _waitTime = 0.0f;
    bool _landing = false;
    bool _fastFall = false;
};

} // namespace Game::Player::PlayerStateMachine
