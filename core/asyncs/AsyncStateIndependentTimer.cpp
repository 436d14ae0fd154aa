/*
 * Each update subtracts the frame's unscaled delta and completes the state at zero or below.
 */
#include "core/asyncs/AsyncStateIndependentTimer.h"

#include "platform/engine/Time.h"

namespace Pirrel::Asyncs::Internal {

void AsyncStateIndependentTimer::Update() {
    _time -= static_cast<float>(Engine::Time::unscaledDeltaTime());
    SetComplete(_time <= 0);
}

} // namespace Pirrel::Asyncs::Internal
