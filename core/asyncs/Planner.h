#pragma once

#include "core/asyncs/AsyncAwaiter.h"
#include "core/asyncs/BasicAsyncChain.h"
#include "core/asyncs/BasicPlanner.h"

#include <memory>

// The chain planner: scripted sequences of asynchronous work on the main thread.
//     Planner::Chain()->WithId("intro").AddAction(show).AddTimeout(1.5f).AddAction(hide);
// A chain can be awaited in a promise routine (`co_await *chain;`); terminating that routine's promise terminates
// the chain.
namespace Halvo::Core::Asyncs {

class AsyncStateAwaiter;

namespace Internal {
struct HalvoEdition {
    static constexpr UnsetCallback unsetCallback = UnsetCallback::Skip;
    static constexpr bool hasIndependentTimer = false;
    static constexpr bool terminableAwaiters = true;
    using StateAwaiter = AsyncStateAwaiter;
};
using AsyncChainInternal = BasicAsyncChainInternal<HalvoEdition>;
} // namespace Internal

using AsyncChain = Internal::BasicAsyncChain<Internal::HalvoEdition>;
using Planner = Internal::BasicPlanner<Internal::HalvoEdition>;
using PlannerComponent = Internal::BasicPlannerComponent<Internal::HalvoEdition>;
// AsyncAwaiter<T> completes with a result, AsyncAwaiter<> without.
template <class T = void>
using AsyncAwaiter = Internal::BasicAsyncAwaiter<T, Internal::HalvoEdition::terminableAwaiters>;

// Awaits a state; terminating the awaiting promise terminates the state (for a chain: it finishes at a later
// pass, which completes this awaiter).
class AsyncStateAwaiter final : public Internal::BasicAsyncStateAwaiter<true> {
public:
    using BasicAsyncStateAwaiter::BasicAsyncStateAwaiter;
    void OnTerminatePromise() override {
        if (auto state = _state) state->Terminate();
    }
};

} // namespace Halvo::Core::Asyncs
