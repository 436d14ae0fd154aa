/*
 * Each update subtracts the scaled delta: 0.5 s at 0.25 s frames completes on the second.
 */
#include "core/asyncs/AsyncStateTimer.h"

#include "platform/engine/Time.h"

namespace Halvo::Core::Asyncs::Internal {

void AsyncStateTimer::Update() {
    _time -= static_cast<float>(Engine::Time::deltaTime());
    SetComplete(_time <= 0);
}

} // namespace Halvo::Core::Asyncs::Internal
