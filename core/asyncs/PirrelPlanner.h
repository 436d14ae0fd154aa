#pragma once

#include "core/asyncs/AsyncAwaiter.h"
#include "core/asyncs/AsyncStateIndependentTimer.h"
#include "core/asyncs/BasicAsyncChain.h"
#include "core/asyncs/BasicPlanner.h"
#include "core/asyncs/PirrelSynchronizationContext.h"

#include <thread>

// The older edition of the chain planner: its own planner, registry, layers and component, built from the same
// code. It differs in this: AddTimeout can count unscaled time, an action without callback fails its chain, and
// its awaiters take no part in promise termination (so promise routines cannot await its chains).
namespace Pirrel::Asyncs {

namespace Internal {

namespace Base = Halvo::Core::Asyncs::Internal;

struct PirrelEdition {
    static constexpr Base::UnsetCallback unsetCallback = Base::UnsetCallback::Invoke;
    static constexpr bool hasIndependentTimer = true;
    using IndependentTimer = AsyncStateIndependentTimer;
    static constexpr bool terminableAwaiters = false;
    using StateAwaiter = Base::BasicAsyncStateAwaiter<terminableAwaiters>;
};

using AsyncChainInternal = Base::BasicAsyncChainInternal<PirrelEdition>;
using Base::AsyncCommand;
using Base::AsyncCommandCollection;
using Base::AsyncCommandsQueue;
using Base::AsyncStateAudioSource;
using Base::AsyncStateCoroutine;
using Base::AsyncStateEmpty;
using Base::AsyncStateNever;
using Base::AsyncStateTask;
using Base::AsyncStateTimer;
using Base::AsyncStateTween;
using Base::PlannerSynchronizationContext;
namespace AsyncChainInternalExtensions {
using Base::AsyncChainInternalExtensions::AsLoading;
}

} // namespace Internal

using Halvo::Core::Asyncs::AsyncCommandResult;
using Halvo::Core::Asyncs::AsyncLayer;
using Halvo::Core::Asyncs::AsyncState;
using Halvo::Core::Asyncs::AsyncStateInfo;
using Halvo::Core::Asyncs::CommandAttributes;
using Halvo::Core::Asyncs::VoidTaskResult;
using ChainLayer = Halvo::Core::Asyncs::Internal::ChainLayer;

using AsyncChain = Halvo::Core::Asyncs::Internal::BasicAsyncChain<Internal::PirrelEdition>;
using Planner = Halvo::Core::Asyncs::Internal::BasicPlanner<Internal::PirrelEdition>;
using PlannerComponent = Halvo::Core::Asyncs::Internal::BasicPlannerComponent<Internal::PirrelEdition>;
template <class T = void>
using AsyncAwaiter = Halvo::Core::Asyncs::Internal::BasicAsyncAwaiter<T, Internal::PirrelEdition::terminableAwaiters>;
using AsyncStateAwaiter = Internal::PirrelEdition::StateAwaiter;

// The worker-thread context of this edition, linked to its own persistent component.
class PirrelSynchronizationContext final : public Halvo::Core::Asyncs::PirrelSynchronizationContext {
public:
    explicit PirrelSynchronizationContext(std::thread::id mainThreadId)
        : Halvo::Core::Asyncs::PirrelSynchronizationContext(mainThreadId, Instance()) {}

private:
    static ComponentSlot& Instance() {
        static ComponentSlot instance;
        return instance;
    }
};

} // namespace Pirrel::Asyncs
