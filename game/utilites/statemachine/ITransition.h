/*
 * The contract the machine drives for a state change: Check, then DoExit, GetNextState and
 * DoEnter.
 */
#pragma once

namespace Game::Utilites::StateMachine {

class IState;

class ITransition {
public:
    virtual ~ITransition() = default;

    virtual bool Check() const = 0;
    virtual IState& GetNextState() const = 0;
    virtual void DoExit() const = 0;
    virtual void DoEnter() const = 0;
};

} // namespace Game::Utilites::StateMachine
