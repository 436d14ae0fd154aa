#pragma once

#include "game/utilites/statemachine/State.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// Moving along a beam: the beam sensor is kept on the beam line while the hero moves at BeamSpeed, faster on a
// segment that runs down the way it faces (up to 2.5 x BeamSpeed on a vertical one); the raised speed stays on the
// following segments. Ready after 0.2 s.
class BeamMoveState : public Utilites::StateMachine::State<Player> {
public:
    static constexpr float ReadyTime = 0.2f;
    // Share of BeamSpeed added per unit of slope (|dy| / length).
    static constexpr float SlopeSpeedUp = 1.5f;

    explicit BeamMoveState(Player& owner)
        : State(owner) {}

    bool Ready() const override { return _t >= ReadyTime; }
    void Enter() override;
    void Update() override;
    // Leaves the beam.
    void Exit() override;
    // Back to holding still on the beam.
    void ExitToBeam();

private:
    float _t = 0.0f;
};

} // namespace Game::Player::PlayerStateMachine
