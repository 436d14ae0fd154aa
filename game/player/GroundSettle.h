#pragma once

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// The settle of the states that stand on the ground (idle, stunned): on the first grounded frame the body is stopped
// and held (kinematic); LandedTime later the hero has landed and the settle is over, after which it does nothing.
class GroundSettle {
public:
    void Reset() {
        _time = 0.0f;
        _stay = false;
    }
    // One frame of the settle; `stopWhenLanded` stops the body once more when the settle ends.
    void Update(Player& player, bool stopWhenLanded);

private:
    float _time = 0.0f;
    bool _stay = false;
};

} // namespace Game::Player::PlayerStateMachine
