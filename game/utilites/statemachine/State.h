/*
 * Gives states their transition list and empty default hooks. The On overloads differ in who
 * supplies the exit and enter actions, and CheckChangeState picks the transition the machine will
 * take.
 */
#pragma once

#include "game/utilites/statemachine/IState.h"
#include "game/utilites/statemachine/ITransition.h"
#include "game/utilites/statemachine/Transition.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Game::Utilites::StateMachine {

// A state of an owner (the hero, a pet controller); subclasses override only Ready, Skip, Enter, Update and Exit.
template <typename TOwner> class State : public IState {
public:
    explicit State(TOwner& context)
        : _context(context) {}

    IState& On(std::function<bool()> checker, IState& newState) final {
        // Passing this state as the old one makes the transition run its Exit and the target's
        // Enter.
        _transitions.push_back(std::make_unique<Transition>(std::move(checker), *this, newState));
        return *this;
    }

    IState& On(std::function<bool()> checker, IState& newState, std::function<void()> exit) final {
        // The given callback replaces this state's Exit, which then runs only if the callback
        // calls it; the target's Enter still runs.
        _transitions.push_back(std::make_unique<Transition>(std::move(checker), newState, std::move(exit)));
        return *this;
    }

    IState& On(std::function<bool()> checker, IState& newState, std::function<void()> exit,
               std::function<void()> enter) final {
        // Both actions are replaced, so neither this state's Exit nor the target's Enter runs by
        // itself.
        _transitions.push_back(
            std::make_unique<Transition>(std::move(checker), newState, std::move(exit), std::move(enter)));
        return *this;
    }

    ITransition* CheckChangeState() final {
        // By index: a condition that appends a transition must not invalidate the walk.
        for (std::size_t i = 0; i < _transitions.size(); ++i) {
            if (_transitions[i]->Check()) {
                // The pointer stays good if the list grows later, since growth moves the
                // unique_ptr and not the transition.
                return _transitions[i].get();
            }
        }
        return nullptr;
    }

    bool Ready() const override { return true; }
    bool Skip() const override { return false; }
    void Enter() override {}
    void Update() override {}
    void Exit() override {}

protected:
    TOwner& context() const { return _context; }

private:
    std::vector<std::unique_ptr<ITransition>> _transitions;
    // Held by reference, so the owner must outlive its states.
    TOwner& _context;
};

} // namespace Game::Utilites::StateMachine
