#pragma once

#include <functional>

namespace Game::Utilites::StateMachine {

class ITransition;

// A state of the machine. Transitions refer to states by address, so a state is neither copied nor moved.
class IState {
public:
    IState() = default;
    IState(const IState&) = delete;
    IState& operator=(const IState&) = delete;
    virtual ~IState() = default;

    // Each appends a transition (list order is priority order) and returns this state so that calls chain.
    virtual IState& On(std::function<bool()> checker, IState& newState) = 0;
    virtual IState& On(std::function<bool()> checker, IState& newState, std::function<void()> exit) = 0;
    virtual IState& On(std::function<bool()> checker, IState& newState, std::function<void()> exit,
                       std::function<void()> enter) = 0;
    // The first transition whose check holds, or nullptr; the state keeps owning it.
    virtual ITransition* CheckChangeState() = 0;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
    virtual bool Ready() const = 0;
    virtual bool Skip() const = 0;
};

} // namespace Game::Utilites::StateMachine
