#pragma once

#include "game/utilites/statemachine/IState.h"
#include "game/utilites/statemachine/ITransition.h"

#include <functional>

namespace Game::Utilites::StateMachine {

// Refers to its target without owning it: the graph has cycles and self-loops, and the machine owns every state.
class Transition final : public ITransition {
public:
    // Exit and enter exactly as passed; either may be empty.
    Transition(std::function<bool()> checker, IState& newState, std::function<void()> exit,
               std::function<void()> enter);
    // Enter runs newState's Enter.
    Transition(std::function<bool()> checker, IState& newState, std::function<void()> exit);
    // Exit runs oldState's Exit, enter runs newState's Enter.
    Transition(std::function<bool()> checker, IState& oldState, IState& newState);

    bool Check() const override;
    IState& GetNextState() const override;
    void DoExit() const override;
    void DoEnter() const override;

private:
    std::function<bool()> _checker;
    std::function<void()> _exit;
    IState& _nextState;
    std::function<void()> _enter;
};

} // namespace Game::Utilites::StateMachine
