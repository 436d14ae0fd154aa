#pragma once

#include "game/utilites/statemachine/State.h"
#include "platform/engine/Vector.h"

#include <optional>

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// Where the hero's beam sensor meets its beam, in the path object's frame without its rotation and scale: the
// sensor (local), the nearest point to it on the nearest segment (closest), that segment's ends, and the path
// object's position. None without a beam path or with a path of fewer than two points.
struct BeamSnap {
    Engine::Vector2 local;
    Engine::Vector2 closest;
    Engine::Vector2 from;
    Engine::Vector2 to;
    Engine::Vector3 pathPosition;
};
std::optional<BeamSnap> SnapToBeam(Player& player);

// Holding still on a beam: the kinematic body is pulled in 1 / AdjustSpeed seconds to where the beam sensor sits
// on the beam line, with the hero BeamPlayerOffsetUp higher. Ready once the pull is over.
class BeamState : public Utilites::StateMachine::State<Player> {
public:
    explicit BeamState(Player& owner)
        : State(owner) {}

    bool Ready() const override { return _t >= 1.0f; }
    void Enter() override;
    void Update() override;
    // Leaves the beam.
    void Exit() override;
    // Hands over to moving along the beam: the beam, its trigger flag and IsBeam stay.
    void ExitToBeam();

private:
    float _t = 0.0f;
    Engine::Vector3 _target;
};

} // namespace Game::Player::PlayerStateMachine
