#pragma once

#include "game/utilites/statemachine/State.h"

namespace Game::Units::Pets {

class PetController;

namespace PetStateMachine {

// Hovers without shooting.
class IdleState final : public Utilites::StateMachine::State<PetController> {
public:
    using State::State;
};

// Shoots: the first shot the pet's first-shot time after entering, then one every 1 / shots per second.
class AttackState final : public Utilites::StateMachine::State<PetController> {
public:
    using State::State;
    void Enter() override;
    void Update() override;

private:
    // Seconds to the next shot.
    float _time = 0.0f;
};

} // namespace PetStateMachine
} // namespace Game::Units::Pets
