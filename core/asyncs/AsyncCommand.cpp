/*
 * Ties a command to the state it produces, from starting it to ending it early.
 */
#include "core/asyncs/AsyncCommand.h"

#include "core/asyncs/AsyncChainCore.h"
#include "core/asyncs/PlannerSynchronizationContext.h"

namespace Halvo::Core::Asyncs::Internal {

void AsyncCommand::Start(PlannerSynchronizationContext& context) {
    auto state = CallStart();
    if (!state) state = context.Empty();
    // Stored before it is started, so a Terminate reached from within Start already finds the
    // state.
    _state = state;
    state->Start();
}

void AsyncCommand::Terminate() {
    if (auto state = _state) state->Terminate();
}

void AsyncCommand::ReportChainTerminated() {
    if (HasAttribute(_attributes, CommandAttributes::InvokeOnTerminate)) {
        CallStart();
        return;
    }
    if (_state && !_state->onTerminate().Empty()) _state->ReportTerminate();
}

} // namespace Halvo::Core::Asyncs::Internal
