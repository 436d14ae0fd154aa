#pragma once

#include "core/asyncs/AsyncCommand.h"
#include "core/asyncs/AsyncLayer.h"

#include <memory>
#include <vector>

namespace Halvo::Core::Asyncs::Internal {

class PlannerSynchronizationContext;

// One chain step: commands that run side by side; done when none is left. A command that throws is logged and
// dropped, and the step reports Exception. Commands are shared so that one whose work terminates the chain
// (emptying this list) is not destroyed while it runs. Main thread only.
class AsyncCommandCollection {
public:
    explicit AsyncCommandCollection(std::shared_ptr<AsyncCommand> first) { commands.push_back(std::move(first)); }

    bool isComplete() const { return commands.empty(); }

    AsyncCommandResult Start(PlannerSynchronizationContext& context);
    // Drops the commands that hold no state.
    void CheckNullStates();
    AsyncCommandResult UpdateStates();
    // Raises onComplete of each completed state, then drops its command.
    void CheckAndReportComplete();
    // Terminates every started state and empties the step; raises nothing.
    void Terminate();
    // The chain was terminated before this step started.
    void ReportChainTerminated();

    std::vector<std::shared_ptr<AsyncCommand>> commands;

private:
    // Removes `command` where it is now (a callback may have changed the list); true when it was at `index`.
    bool Remove(const std::shared_ptr<AsyncCommand>& command, std::size_t index);
};

// The steps of a chain not started yet.
class AsyncCommandsQueue {
public:
    int Count() const { return static_cast<int>(_commands.size()); }
    // The most recently queued step while it is still queued; null otherwise.
    AsyncCommandCollection* Last() const { return _last; }
    void Enqueue(std::shared_ptr<AsyncCommandCollection> step);
    std::shared_ptr<AsyncCommandCollection> Dequeue();
    void Clear();

private:
    std::vector<std::shared_ptr<AsyncCommandCollection>> _commands; // oldest first
    AsyncCommandCollection* _last = nullptr;
};

} // namespace Halvo::Core::Asyncs::Internal
