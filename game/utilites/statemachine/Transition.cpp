/*
 * Holds a condition, a target and two optional actions. The shorter constructors fill in the
 * missing actions from the states' own Enter and Exit and delegate to the full one.
 */
#include "game/utilites/statemachine/Transition.h"

#include <stdexcept>
#include <utility>

namespace Game::Utilites::StateMachine {

namespace {

// Rejecting an empty condition at construction keeps Check from throwing std::bad_function_call in
// the middle of an update.
std::function<bool()> RequireChecker(std::function<bool()> checker) {
    if (!checker) {
        throw std::invalid_argument("Transition needs a condition: pass a function returning bool");
    }
    return checker;
}

} // namespace

Transition::Transition(std::function<bool()> checker, IState& newState, std::function<void()> exit,
                       std::function<void()> enter)
    : _checker(RequireChecker(std::move(checker)))
    , _exit(std::move(exit))
    , _nextState(newState)
    , _enter(std::move(enter)) {}

// The lambda keeps a reference to newState, so that state must outlive the transition.
Transition::Transition(std::function<bool()> checker, IState& newState, std::function<void()> exit)
    : Transition(std::move(checker), newState, std::move(exit), [&newState] { newState.Enter(); }) {}

// With the same state passed twice, a self-loop runs its Exit and then its Enter.
Transition::Transition(std::function<bool()> checker, IState& oldState, IState& newState)
    : Transition(
          std::move(checker), newState, [&oldState] { oldState.Exit(); }, [&newState] { newState.Enter(); }) {}

bool Transition::Check() const {
    return _checker();
}

IState& Transition::GetNextState() const {
    return _nextState;
}

void Transition::DoExit() const {
    if (_exit) {
        _exit();
    }
}

void Transition::DoEnter() const {
    if (_enter) {
        _enter();
    }
}

} // namespace Game::Utilites::StateMachine
