#pragma once

#include "core/asyncs/PirrelPlanner.h"
#include "core/asyncs/Planner.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Routine.h"

#include <memory>

// Frame-driven routines as planner chains: each makes a new chain of one routine step.
namespace Halvo::Core::Asyncs::CoroutinesExtension {

// Runs on the planner's object; done in the pass after the routine ended.
std::shared_ptr<AsyncChain> AsAsync(Engine::Routine routine);
// One element per pass until the enumerator has none.
std::shared_ptr<AsyncChain> AsAsync(Enumerator enumerator);
// Done one pass after the step starts.
std::shared_ptr<AsyncChain> AsAsync(Engine::WaitForEndOfFrame wait);
// Done in the first pass at which the operation is done.
std::shared_ptr<AsyncChain> AsAsync(Engine::AsyncOperationHandle operation);

} // namespace Halvo::Core::Asyncs::CoroutinesExtension

// The same on the legacy planner, whose routines run on its own planner object.
namespace Pirrel::Asyncs::CoroutinesExtension {

std::shared_ptr<AsyncChain> AsAsync(Engine::Routine routine);
std::shared_ptr<AsyncChain> AsAsync(Halvo::Core::Asyncs::Enumerator enumerator);
std::shared_ptr<AsyncChain> AsAsync(Engine::WaitForEndOfFrame wait);
std::shared_ptr<AsyncChain> AsAsync(Engine::AsyncOperationHandle operation);

} // namespace Pirrel::Asyncs::CoroutinesExtension
