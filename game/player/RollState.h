#pragma once

#include "game/utilites/statemachine/State.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics2d/Collider2D.h"

namespace Game::Player {
class Player;
}

namespace Game::Player::PlayerStateMachine {

// Rolling through the enemy ahead: the hero passes it untouchable and stops RollDistanceFromTarget beyond it,
// turned towards it. After MinRollTime a roll that stops getting further ends where it is; nothing else
// interrupts it. Ready once over.
class RollState : public Utilites::StateMachine::State<Player> {
public:
    explicit RollState(Player& owner)
        : State(owner) {}

    bool Ready() const override { return _readyToFinish; }
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    // Ends the roll at rest, turned around.
    void Finish();

    float _minFinishTime = 0.0f;
    bool _readyToFinish = false;
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _target;
    float _lastDist = 0.0f;
};

} // namespace Game::Player::PlayerStateMachine
