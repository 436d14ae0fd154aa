#pragma once

#include "game/utilites/statemachine/IStateMachine.h"

#include <memory>
#include <vector>

namespace Game::Utilites::StateMachine {

// Owned by its owner; owns its states. Each Update takes at most one transition, then updates the current state.
class StateMachine final : public IStateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    IState& In(std::unique_ptr<IState> state) override;
    void InitCurrentState(IState& state) override;
    // Throws std::logic_error before InitCurrentState.
    void Update();
    // The state the last Update (or InitCurrentState) left the machine in; nullptr before InitCurrentState.
    IState* currentState() const { return _currentState; }
    // The states in the order they were added.
    const std::vector<std::unique_ptr<IState>>& states() const { return _states; }

private:
    std::vector<std::unique_ptr<IState>> _states;
    IState* _currentState = nullptr;
};

} // namespace Game::Utilites::StateMachine
