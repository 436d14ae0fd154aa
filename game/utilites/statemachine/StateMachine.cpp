/*
 * Owns the states and drives the current one: Update asks it for a transition, carries that out,
 * then updates whichever state is current.
 */
#include "game/utilites/statemachine/StateMachine.h"

#include "game/utilites/statemachine/ITransition.h"

#include <stdexcept>
#include <utility>

namespace Game::Utilites::StateMachine {

IState& StateMachine::In(std::unique_ptr<IState> state) {
    if (!state) {
        throw std::invalid_argument("StateMachine::In needs a state: pass a constructed state");
    }
    _states.push_back(std::move(state));
    return *_states.back();
}

void StateMachine::InitCurrentState(IState& state) {
    // A repeated call switches without running the former state's Exit.
    _currentState = &state;
    _currentState->Enter();
}

void StateMachine::Update() {
    if (_currentState == nullptr) {
        throw std::logic_error("StateMachine::Update before InitCurrentState: set the start state first");
    }
    if (const ITransition* transition = _currentState->CheckChangeState()) {
        transition->DoExit();
        // The switch falls between exit and enter, so an enter action reading currentState()
        // already sees the new state.
        _currentState = &transition->GetNextState();
        transition->DoEnter();
    }
    _currentState->Update();
}

} // namespace Game::Utilites::StateMachine
