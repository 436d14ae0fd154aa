#pragma once

#include "core/asyncs/AsyncLayer.h"
#include "core/asyncs/ChainLayer.h"

#include <array>
#include <memory>
#include <vector>

namespace Halvo::Core::Asyncs::Internal {

class AsyncChainCore;

// The planner's registry (not a synchronization context, whatever its name): the registered chains in order and
// the chain layers by AsyncLayer value. Update is one planner pass. Main thread only.
class PlannerSynchronizationContext {
public:
    // Appends a new chain; it runs from the next pass that reaches it (one in progress included).
    void Register(std::shared_ptr<AsyncChainCore> chain);
    // A registered chain of one empty step: what a command that produced no state waits on.
    std::shared_ptr<AsyncChainCore> Empty();

    // Advances every chain whose layer is not paused; finishes those that are done or failed.
    void Update();
    // Terminates the chains registered now whose layer lies inside `mask` (a chain of layer None always does).
    void TerminateChains(AsyncLayer mask);
    // Throws std::out_of_range for a value outside 0..4.
    ChainLayer& GetLayer(AsyncLayer layer);

    std::size_t chainCount() const { return _chains.size(); }
    // Forgets every chain without callbacks and resets the layers. For tests.
    void ResetForTests();

private:
    void Finish(std::size_t index, const std::shared_ptr<AsyncChainCore>& chain);

    std::vector<std::shared_ptr<AsyncChainCore>> _chains;
    std::array<ChainLayer, 5> _chainsLayers; // slot 3 is no layer's
};

} // namespace Halvo::Core::Asyncs::Internal
