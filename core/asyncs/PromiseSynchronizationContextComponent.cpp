/*
 * Ties the internal context's queue to the engine's frame loop by draining it from Update.
 */
#include "core/asyncs/PromiseSynchronizationContextComponent.h"

#include "core/asyncs/PromiseSynchronizationContextInternal.h"

namespace Halvo::Core::Asyncs {

void PromiseSynchronizationContextComponent::Update() { PromiseSynchronizationContextInternal::Current().Update(); }

} // namespace Halvo::Core::Asyncs
