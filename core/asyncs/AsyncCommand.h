#pragma once

#include "core/asyncs/AsyncLayer.h"
#include "core/asyncs/AsyncState.h"

#include <memory>
#include <utility>

namespace Halvo::Core::Asyncs::Internal {

class PlannerSynchronizationContext;

// One unit of a chain step: produces its state when the step starts. Main thread only.
class AsyncCommand {
public:
    virtual ~AsyncCommand() = default;
    AsyncCommand(const AsyncCommand&) = delete;
    AsyncCommand& operator=(const AsyncCommand&) = delete;

    const std::shared_ptr<AsyncState>& state() const { return _state; }
    CommandAttributes attributes() const { return _attributes; }

    // Produces the state, or a chain of one empty step registered in `context` when the command produced none,
    // keeps it and starts it.
    void Start(PlannerSynchronizationContext& context);
    // Terminates the state, if the command started.
    void Terminate();
    // The chain was terminated before this command started: InvokeOnTerminate work runs now, unstarted.
    virtual void ReportChainTerminated();

protected:
    explicit AsyncCommand(CommandAttributes attributes = CommandAttributes::None) : _attributes(attributes) {}
    virtual std::shared_ptr<AsyncState> CallStart() = 0;

private:
    std::shared_ptr<AsyncState> _state;
    CommandAttributes _attributes;
};

// A state made beforehand (a timer, a poll, another chain).
class AsyncCommandState final : public AsyncCommand {
public:
    explicit AsyncCommandState(std::shared_ptr<AsyncState> state) : _prepared(std::move(state)) {}

protected:
    std::shared_ptr<AsyncState> CallStart() override { return _prepared; }

private:
    std::shared_ptr<AsyncState> _prepared;
};

} // namespace Halvo::Core::Asyncs::Internal
