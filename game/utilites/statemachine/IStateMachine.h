#pragma once

#include "game/utilites/statemachine/IState.h"

#include <memory>

namespace Game::Utilites::StateMachine {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    // Takes ownership of the state and returns it, so its transitions can be chained right away.
    virtual IState& In(std::unique_ptr<IState> state) = 0;
    virtual void InitCurrentState(IState& state) = 0;
};

} // namespace Game::Utilites::StateMachine
