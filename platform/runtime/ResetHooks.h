#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Runtime {

// The "start afresh" step of every module that keeps process-wide state, in one list, so that a test puts all of
// them back with one call. A module adds its hook when its state is first used (a function-local Registration in
// its state accessor); nothing in the game ever runs them.
class ResetHooks {
public:
    using Hook = std::function<void()>;

    // Throws std::invalid_argument for an empty name or hook, std::logic_error for a name that is already added.
    static void Add(std::string name, Hook hook);
    // Runs every hook, the newest first: a module is first used after the modules it builds on, so it lets go of its
    // state before they reset theirs. Hooks added meanwhile run the next time. A hook that throws ends the run and
    // the error reaches the caller.
    static void RunAll();

    // Adds the hook on construction.
    class Registration {
    public:
        Registration(std::string name, Hook hook) { Add(std::move(name), std::move(hook)); }
    };
};

} // namespace Runtime
