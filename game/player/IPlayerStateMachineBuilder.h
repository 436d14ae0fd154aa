#pragma once

#include "game/utilites/statemachine/IState.h"
#include "game/utilites/statemachine/IStateMachine.h"

namespace Game::Player {

class Player;

// Registers the hero's states and their ordered transitions in the machine and names the start state.
// Implemented by the hero state machine's builder, a component of the hero template.
class IPlayerStateMachineBuilder {
public:
    virtual ~IPlayerStateMachineBuilder() = default;
    virtual Utilites::StateMachine::IState& Build(Utilites::StateMachine::IStateMachine& stateMachine,
                                                  Player& player) = 0;
};

} // namespace Game::Player
