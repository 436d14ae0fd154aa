/*
 * Advances a chain as a loop over its steps: the running step is updated, finished commands drop
 * out of it, and once it is empty the next step is dequeued, started and updated in the same call.
 * A throwing command ends the call with Exception, and the commands left in its step carry on at
 * the next call. Handlers may terminate the chain midway, so the loop rechecks the running step.
 */
#include "core/asyncs/AsyncChainCore.h"

#include "core/asyncs/PlannerSynchronizationContext.h"

namespace Halvo::Core::Asyncs::Internal {

AsyncChainCore::AsyncChainCore(PlannerSynchronizationContext& context) : _context(&context) {
    SetLayer(AsyncLayer::Game);
}

void AsyncChainCore::SetLayer(AsyncLayer newlayer) {
    if (newlayer == _layer) return;
    const auto oldLayer = _layer;
    // Set before the counts change, so a layer handler they raise already reads the new layer.
    _layer = newlayer;
    _context->GetLayer(newlayer).Inc();
    _context->GetLayer(oldLayer).Dec();
}

void AsyncChainCore::Terminate() {
    // Moving the pointer out first means a nested Terminate finds no running step.
    if (auto step = std::move(_actualCommand)) step->Terminate();
    while (_commands.Count() > 0) _commands.Dequeue()->ReportChainTerminated();
}

AsyncCommandResult AsyncChainCore::UpdateChain() {
    for (;;) {
        // Local owners: a state or handler may terminate this chain, which drops the running step.
        if (auto step = _actualCommand) {
            step->CheckNullStates();
            const auto result = step->UpdateStates();
            step->CheckAndReportComplete();
            if (result == AsyncCommandResult::Exception) return AsyncCommandResult::Exception;
            if (!step->isComplete()) return AsyncCommandResult::Ok;
            if (_actualCommand == step) _actualCommand.reset();
        }
        // Rewritten on each arrival here, so a finished chain turns incomplete again when advanced
        // after new commands were queued.
        SetComplete(_commands.Count() == 0);
        if (isComplete()) return AsyncCommandResult::Ok;

        auto step = _commands.Dequeue();
        _actualCommand = step;
        if (step->Start(*_context) == AsyncCommandResult::Exception) return AsyncCommandResult::Exception;
        if (!_actualCommand) return AsyncCommandResult::Ok; // terminated by a command it started
    }
}

void AsyncChainCore::AddCommand(std::shared_ptr<AsyncCommand> command) {
    _commands.Enqueue(std::make_shared<AsyncCommandCollection>(std::move(command)));
}

void AsyncChainCore::JoinCommand(std::shared_ptr<AsyncCommand> command) {
    if (auto* last = _commands.Last())
        last->commands.push_back(std::move(command));
    else
        AddCommand(std::move(command));
}

void AsyncChainCore::AddState(std::shared_ptr<AsyncState> state) {
    AddCommand(std::make_shared<AsyncCommandState>(std::move(state)));
}

void AsyncChainCore::JoinState(std::shared_ptr<AsyncState> state) {
    JoinCommand(std::make_shared<AsyncCommandState>(std::move(state)));
}

} // namespace Halvo::Core::Asyncs::Internal
