#pragma once

#include "core/asyncs/AsyncCommand.h"
#include "core/asyncs/AsyncCommandCollection.h"
#include "core/asyncs/AsyncLayer.h"
#include "core/asyncs/AsyncState.h"

#include <memory>
#include <string>

namespace Halvo::Core::Asyncs::Internal {

class PlannerSynchronizationContext;

// What every planner chain is, whichever library edition built it: a queue of steps advanced by its registry's
// pass, counted in one layer. A chain is complete once its registry finds its queue empty. Main thread only.
class AsyncChainCore : public AsyncState {
public:
    // Counted into Game at once.
    explicit AsyncChainCore(PlannerSynchronizationContext& context);

    AsyncLayer layer() const { return _layer; }
    // Names the chain in the failure log; empty unless set.
    const std::string& id() const { return _id; }

    // A chain is advanced by its planner, not by a step that contains it.
    void Update() override {}
    // Terminates the running step, reports the termination to the queued ones and leaves the chain empty, so the
    // next pass over it finishes it (raising onComplete, not onTerminate).
    void Terminate() override;

    // One advance; steps that complete at once all run in this call, and a new step gets its first update here.
    AsyncCommandResult UpdateChain();

    // A new step, or a join into the last queued one (a new step when none is queued; a running one is never
    // joined).
    void AddCommand(std::shared_ptr<AsyncCommand> command);
    void JoinCommand(std::shared_ptr<AsyncCommand> command);
    void AddState(std::shared_ptr<AsyncState> state);
    void JoinState(std::shared_ptr<AsyncState> state);
    void AddChain(std::shared_ptr<AsyncChainCore> chain) { AddState(std::move(chain)); }

protected:
    // Moves the chain's count to `newlayer`: its OnStart, then the old layer's OnFinish, as the counts cross 0/1.
    void SetLayer(AsyncLayer newlayer);
    void SetLoadingLayer() { SetLayer(AsyncLayer::Loading); }
    void SetId(std::string id) { _id = std::move(id); }

private:
    PlannerSynchronizationContext* _context;
    std::shared_ptr<AsyncCommandCollection> _actualCommand;
    AsyncCommandsQueue _commands;
    AsyncLayer _layer = AsyncLayer::None;
    std::string _id;
};

} // namespace Halvo::Core::Asyncs::Internal
